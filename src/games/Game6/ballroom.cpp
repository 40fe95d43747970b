// "f5": the ballroom. The candle-lit gourd opens the lock of stars, and the five masks the board
// that holds the rubies.

#include "escape_frame/kinds.h"
#include "games/Game6/Game6.h"

namespace nightlatch::game6 {
namespace {

// Spot numbers of this hub, counted from 1. The clock room's mask lock retires the mask board as
// the plain number 2 in MArr5, because these names are local to this file. A change of order here
// has to be made there too.
enum Spot { StarLock = 1, MaskBoard };

}  // namespace

void Game6::furnishBallroom(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(
      room, {.count = 2, .live = vars.MArr5, .openingDelay = 200ms, .hotArea = "dd"});

  furnish(room["nut"], PickUp{Item::Nut, vars.nut1_taken, "pt1"});
  // Three covers share one clip, and each run starts on the frame after the one before it rests:
  // 11 then 12, 23 then 24. The eye comes after the third.
  furnish(room["eyeCabinet"],  //
          CoverClip{"mc1", vars.open5, {2, 10, 11}}, CoverClip{"mc2", vars.open6, {12, 22, 23}},
          CoverClip{"mc3", vars.open7, {24, 41, 42}}, PickUp{Item::Eye, vars.eye2_taken, "pt1"});

  // Once solved, the lock is put straight on frame 10, the rest frame of its opening run {3, 9,
  // 10}, so the run isn't played again.
  furnish(hub.closeUp(StarLock),  //
          StateClip{{vars.puzzlesolved8, 10}}, From{2},
          DialLock{.answer = {5, 3, 6, 4, 2},
                   .opening = {.needs = {vars.light_hitted},
                               .solved = vars.puzzlesolved8,
                               .plays = {3, 9, 10},
                               .then =
                                   [this, &hub] {
                                     // MyVar6 stops holding the gourd when puzzlesolved8 is set.
                                     // Removing it here brings the bar into line at once.
                                     bar().remove(Item::Gourd);
                                     // Retires the lock's own spot in this hub, whose live list is
                                     // MArr5.
                                     hub.arrSpliceFun(StarLock);
                                   }}},
          ClosesItself{3}, PickUp{Item::BronzeKey, vars.key2_taken, "pt1"});

  // Before it opens, the board shows from across the room the masks hung on it so far.
  furnish(hub.closeUp(MaskBoard),  //
          ShownOnce{"r1", vars.mask1_hitted}, ShownOnce{"r2", vars.mask2_hitted},
          ShownOnce{"r3", vars.mask3_hitted}, ShownOnce{"r4", vars.mask4_hitted},
          ShownOnce{"r5", vars.mask5_hitted}, StateClip{{vars.mask5_hitted, 25}}, From{2},
          SocketSet{.area = "mc1",
                    .sockets = {{Item::Mask, vars.mask1_hitted, "s1"},
                                {Item::Mask, vars.mask2_hitted, "s2"},
                                {Item::Mask, vars.mask3_hitted, "s3"},
                                {Item::Mask, vars.mask4_hitted, "s4"},
                                {Item::Mask, vars.mask5_hitted, "s5"}},
                    .look = SocketLook::Plays,
                    .complete = vars.mask5_hitted,
                    .plays = {3, 24, 25}},
          ClosesItself{24}, OnFrame{25, [this] { vars.open16 = true; }},
          PickUp{Item::Rubies, vars.red_taken, "pt1"});
}

}  // namespace nightlatch::game6
