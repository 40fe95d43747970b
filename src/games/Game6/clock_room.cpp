// "f1": the clock room. Its wall of clocks chimes the signs of the study's lock; the gilt lock and
// the mask lock stand in the corners, the bone altar in the middle, the desk by the window.

#include "escape_frame/kinds.h"
#include "games/Game6/Game6.h"
#include "games/Game6/calendar.h"

namespace nightlatch::game6 {
namespace {

// Spot numbers of this hub, counted from 1, with MArr1 as its live list. The gallery's letter lock
// retires the desk as the plain number 5, so the order here must match that number.
enum Spot { ClockWall = 1, BoneAltar, MaskLock, GiltLock, Desk };

constexpr int kClocks = 12;

}  // namespace

void Game6::furnishClockRoom(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(
      room, {.count = 5, .live = vars.MArr1, .openingDelay = 200ms, .hotArea = "dd"});

  // Two different masks: this one hangs on the view itself and sets mask1_taken, the next is
  // inside the hub clip and sets mask4_taken.
  furnish(view["mask"], PickUp{Item::Mask, vars.mask1_taken, "pt1"});
  furnish(room["mask"], PickUp{Item::Mask, vars.mask4_taken, "pt1"});
  furnish(room["melon"], PickUp{Item::Melon, vars.veg2_taken, "pt1"});
  furnish(room["gourd"], PickUp{Item::Gourd, vars.veg1_taken, "pt1"});
  furnish(room["cabinet"],  //
          CoverClip{"mc", vars.open9, {2, 9, 10}}, PickUp{Item::Silver, vars.silver_taken, "pt1"});

  // Four of the twelve clocks show a sign once they have chimed; the calendar says which.
  Clip& wall = hub.closeUp(ClockWall);
  // The signs seen from across the room must pair with the same flags as the clues table below: a
  // sign's number is its clock's, while the flag's number is not.
  furnish(wall, ShownOnce{"sign3", vars.clock2Clue_saw}, ShownOnce{"sign7", vars.clock1Clue_saw},
          ShownOnce{"sign9", vars.clock4Clue_saw}, ShownOnce{"sign12", vars.clock3Clue_saw},
          OnFrame{2, [this, &wall] {
                    // Indexed by clock number, so it has thirteen entries and entry 0 is never
                    // used. Clock 7, for example, finds clock1Clue_saw. Only the pointers are
                    // passed on, and they lead to flags in the record, so the table itself may go
                    // when the hook ends.
                    bool* const clues[kClocks + 1] = {nullptr,
                                                      nullptr,
                                                      nullptr,
                                                      &vars.clock2Clue_saw,
                                                      nullptr,
                                                      nullptr,
                                                      nullptr,
                                                      &vars.clock1Clue_saw,
                                                      nullptr,
                                                      &vars.clock4Clue_saw,
                                                      nullptr,
                                                      nullptr,
                                                      &vars.clock3Clue_saw};
                    for (int clock = 1; clock <= kClocks; ++clock) {
                      // A clock with a null entry, such as m4, just chimes. One whose flag is
                      // already set is stopped at once on the chime's rest frame, 15.
                      furnish(wall[numbered("m", clock)], ChimingClock{clues[clock]});
                    }
                  }});

  // From across the room the altar shows what lies in it, and the wand while it waits there.
  Clip& altar = hub.closeUp(BoneAltar);
  // Pointers, not values, so that the frame 1 hook sees pieces laid after the room was furnished.
  // The hook copies the array, which would otherwise be gone when it runs.
  const bool* const laid[] = {&vars.white1_hitted, &vars.white2_hitted, &vars.white3_hitted,
                              &vars.white4_hitted, &vars.white5_hitted};
  furnish(altar,
          OnFrame{1,
                  [this, &altar, laid] {
                    // Sockets count from 1 and the array from 0, so r1 follows laid[0], the shard,
                    // and r5 follows laid[4], the second eye.
                    for (int socket = 1; socket <= 5; ++socket) {
                      altar[numbered("r", socket)].setVisible(*laid[socket - 1]);
                    }
                    // All five pieces must lie in the altar: with four laid the wand stays hidden,
                    // and once taken it is hidden again.
                    altar["wand"].setVisible(
                        std::ranges::all_of(laid, [](const bool* piece) { return *piece; }) &&
                        !vars.magicstick_taken);
                  }},
          OnFrame{2,
                  [this] {
                    // altarFull is not saved, so after a load it is false even when all five
                    // pieces are in place. It is worked out here from the saved flags, since the
                    // sockets below use it as their complete flag.
                    vars.altarFull = vars.white1_hitted && vars.white2_hitted &&
                                     vars.white3_hitted && vars.white4_hitted && vars.white5_hitted;
                  }},
          From{2},
          SocketSet{.area = "mc1",
                    .sockets = {{Item::Shard, vars.white1_hitted, "s1"},
                                {Item::Bone, vars.white2_hitted, "s2"},
                                {Item::Skull, vars.white3_hitted, "s3"},
                                {Item::Eye, vars.white4_hitted, "s4"},
                                {Item::Eye, vars.white5_hitted, "s5"}},
                    .look = SocketLook::Plays,
                    .complete = vars.altarFull,
                    .plays = {3, 47, 48}},
          PickUp{Item::Wand, vars.magicstick_taken, "pt1", hub.closingForGood(BoneAltar)});

  furnish(hub.closeUp(MaskLock),  //
          StateClip{{vars.puzzlesolved2, 12}}, From{2},
          DialLock{.answer = {5, 2, 4, 3, 6},
                   .opening = {.needs = {vars.mask5_hitted},
                               .solved = vars.puzzlesolved2,
                               .plays = {3, 11, 12},
                               .then =
                                   [this, &hub] {
                                     // Spot 2 of MArr5 is the ballroom's mask board, whose last
                                     // mask this lock needed. The call only makes the action; the
                                     // second pair of brackets runs it.
                                     retiringElsewhere(vars.MArr5, {2})();
                                     hub.arrSpliceFun(MaskLock);
                                   }}},
          ClosesItself{3}, PickUp{Item::RubyBox, vars.box1_taken, "pt1"});

  furnish(hub.closeUp(GiltLock),  //
          StateClip{{vars.puzzlesolved1, 15}}, From{2},
          DialLock{.answer = {6, 8, 5, 10},
                   .opening = {.needs = {vars.Paper1Clue_saw},
                               .solved = vars.puzzlesolved1,
                               .plays = {3, 14, 15},
                               .then =
                                   [this, &hub] {
                                     // The paper page has served its purpose once this lock opens:
                                     // the lock could not open until Paper1Clue_saw was set.
                                     removingCluePage(*this, kPaperPage)();
                                     hub.arrSpliceFun(GiltLock);
                                   }}},
          ClosesItself{14}, PickUp{Item::GiltKey, vars.key1_taken, "pt1"});

  // The drawer has no run of its own: the cover jumps to frame 3, and the pencil's run goes on
  // from 4 to rest at 28. That sets pencil_hitted, which the gallery's letter lock needs, and
  // solving that lock is what retires this desk.
  furnish(hub.closeUp(Desk),  //
          ShownUntil{"shut", vars.open2}, ShownOnce{"open", vars.open2},
          ShownOnce{"open.drawn", vars.pencil_hitted}, From{2},
          CoverClip{"mc", vars.open2, jumpTo(3)},
          ItemTarget{"mc1", Item::Pencil, vars.pencil_hitted, {4, 27, 28}});
}

}  // namespace nightlatch::game6
