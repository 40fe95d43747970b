// "f2": the study. The door to the gallery takes the gilt key; the calendar and the clocks open the
// lock of suits, the boxes of the workshop the lock of shapes; the wand wakes the master key.

#include "escape_frame/kinds.h"
#include "games/Game6/Game6.h"
#include "games/Game6/calendar.h"

namespace nightlatch::game6 {
namespace {

// The numbers run from 1 to 8, as the hub's count does, and go to both closeUp and arrSpliceFun.
// Another room names a spot by its bare number, as the 3 further down does for the workshop, so an
// entry put in the middle would shift the ones behind it.
enum Spot {
  GalleryDoor = 1,
  MaskCabinet,
  CrankWheel,
  WandStand,
  SuitLock,
  Calendar,
  ShapeLock,
  NutPress
};

}  // namespace

void Game6::furnishStudy(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(
      room, {.count = 8, .live = vars.MArr2, .openingDelay = 200ms, .hotArea = "dd"});

  furnish(room["maskBox"],  //
          CoverClip{"mc", vars.open14, {2, 5, 6}}, PickUp{Item::Mask, vars.mask5_taken, "pt1"});
  furnish(room["pencilDrawer"],  //
          CoverClip{"mc", vars.open1, {2, 19, 20}}, PickUp{Item::Pencil, vars.pencil_taken, "pt1"});
  furnish(room["musicCabinet"],  //
          CoverClip{"mc", vars.open3, {2, 9, 10}}, PickUp{Item::MusicBox, vars.brown_taken, "pt1"});

  // The 22 here is also the rest frame in the key's plays, {3, 21, 22}, so a door opened on an
  // earlier visit looks the same as one just unlocked.
  furnish(hub.closeUp(GalleryDoor),  //
          StateClip{{vars.key1_hitted, 22}}, From{2},
          ItemTarget{"mc1", Item::GiltKey, vars.key1_hitted, {3, 21, 22}}, ClosesItself{14});

  furnish(hub.closeUp(MaskCabinet),  //
          StateClip{{vars.open8, 14}}, From{2}, CoverClip{"mc", vars.open8, {3, 12, 13}},
          PickUp{Item::Mask, vars.mask2_taken, "pt1", hub.closingForGood(MaskCabinet)});

  // Fitted, the crank is turned again at every opening.
  furnish(hub.closeUp(CrankWheel),
          OnFrame{1,
                  [this, &wheel = hub.closeUp(CrankWheel)] {
                    // Socket and crank follow opposite sides of one flag, so exactly one of them
                    // is visible each time frame 1 is reached.
                    wheel["socket"].setVisible(!vars.handle1_hitted);
                    wheel["crank"].setVisible(vars.handle1_hitted);
                  }},
          From{2}, ItemTarget{"mc1", Item::Crank, vars.handle1_hitted, {3, 86, 87}},
          LooseCover{"mc", jumpTo(88)}, OnFrame{88, [this] { vars.open17 = true; }});

  // Taking the master key, not using it on the hall's exit door, is what stops the countdown. The
  // closing action is made while furnishing and kept in the lambda until then.
  furnish(hub.closeUp(WandStand),  //
          From{2}, ItemTarget{"mc1", Item::Wand, vars.magicstick_hitted, {3, 117, 118}},
          PickUp{Item::MasterKey, vars.key3_taken, "pt1",
                 [this, close = hub.closingForGood(WandStand)] {
                   stopCountdown();
                   close();
                 }});

  // The answer counts only with five clue flags behind it: the calendar's, which CalendarPages is
  // given below, and those of the four clocks.
  furnish(hub.closeUp(SuitLock),  //
          StateClip{{vars.puzzlesolved3, 12}}, From{2},
          DialLock{.answer = {4, 3, 6, 2},
                   .opening = {.needs = {vars.CalClue_saw, vars.clock1Clue_saw, vars.clock2Clue_saw,
                                         vars.clock3Clue_saw, vars.clock4Clue_saw},
                               .solved = vars.puzzlesolved3,
                               .plays = {3, 11, 12},
                               .then =
                                   [this, &hub] {
                                     // The calendar retires along with the lock, its clue having
                                     // served.
                                     hub.arrSpliceFun(Calendar);
                                     hub.arrSpliceFun(SuitLock);
                                     // retiringElsewhere only makes an action; the trailing ()
                                     // runs it at once. Elsewhere such actions are handed over to
                                     // run later, as closingForGood's are.
                                     retiringElsewhere(vars.MArr1, {1})();
                                   }}},
          ClosesItself{3}, CluePaper{kPaperPage, vars.clue1_clicked, "pt1"});

  Clip& calendar = hub.closeUp(Calendar);
  // The pages are furnished on reaching frame 2 instead of right away, and they are given the flag
  // that the suit lock waits for.
  furnish(calendar, OnFrame{2, [this, &calendar] {
                              furnish(calendar["mc"], CalendarPages{vars.CalClue_saw});
                            }});

  // The three flags are set by the sockets of the workshop's shelf. Their digits do not pair with
  // the `_taken` flags: the onyx box is taken as box3_taken here but fills box1_hitted there.
  furnish(hub.closeUp(ShapeLock),  //
          StateClip{{vars.puzzlesolved4, 8}}, From{2},
          DialLock{.answer = {4, 3, 2},
                   .opening = {.needs = {vars.box1_hitted, vars.box2_hitted, vars.box3_hitted},
                               .solved = vars.puzzlesolved4,
                               .plays = {3, 7, 8},
                               .then =
                                   [this, &hub] {
                                     // In MArr4 the 3 is the workshop's BoxShelf. It retires here
                                     // only if puzzlesolved6 is already set; otherwise this lock
                                     // leaves the shelf alone.
                                     if (vars.puzzlesolved6) retiringElsewhere(vars.MArr4, {3})();
                                     hub.arrSpliceFun(ShapeLock);
                                   }}},
          ClosesItself{3}, PickUp{Item::Shears, vars.cutter_taken, "pt1"});

  // The press stands in the room as a copy of itself, and works only from near by.
  Clip& press = hub.closeUp(NutPress);
  // One function serves both frames: find gives null for a piece that the frame lacks, and that
  // half is skipped.
  const auto furnishPress = [this, &press, &hub] {
    if (Clip* copy = press.find("copy")) {
      // The stages stand latest first because earlier flags stay set. With the silver and one nut
      // in, both nut1_hitted and silver_hitted hold, and 10 is the frame wanted, not 2.
      furnish(*copy, DisplayCopy{.states = {{vars.open10, 28},
                                            {vars.nut2_hitted, 20},
                                            {vars.nut1_hitted, 10},
                                            {vars.silver_hitted, 2}},
                                 .rewards = {{"pt1", vars.box3_taken}}});
    }
    if (Clip* works = press.find("press")) {
      // The steps run on from one another: 2, then 3 to 10, 11 to 20 and 21 to 28. Their rest
      // frames are the very frames the copy above shows, so a change to one list needs the same
      // change in the other.
      furnish(*works, ItemTarget{"mc1", Item::Silver, vars.silver_hitted, jumpTo(2)},
              ItemTarget{"mc2", Item::Nut, vars.nut1_hitted, {3, 9, 10}},
              ItemTarget{"mc3", Item::Nut, vars.nut2_hitted, {11, 19, 20}},
              CoverClip{"mc4", vars.open10, {21, 27, 28}},
              PickUp{Item::OnyxBox, vars.box3_taken, "pt1", hub.closingForGood(NutPress)});
    }
  };
  press.stop();
  press.onFrame(1, furnishPress);
  press.onFrame(2, furnishPress);
}

}  // namespace nightlatch::game6
