// "f2", the graveyard, which shows the hands' clue, and its close-ups. The altar has its own file.

#include "escape_frame/kinds.h"
#include "games/Game2/Game2.h"
#include "games/Game2/free_swap_puzzle.h"
#include "games/Game2/timed_target.h"

namespace nightlatch::game2 {

void Game2::addGraveyard() {
  // Kept as a furnishing after this method has returned, so it captures `this` and nothing local.
  // Its two rewards are the two flags that close "f14".
  const auto shovelCover = [this](Clip& view) {
    furnish(view["feather5"], PickUp{Item::Feather5, vars.feather5_taken});
    furnish(view["shovelCover"],  //
            CoverClip{"click", vars.click9, {2, 9, 10}},
            PickUp{Item::Shovel, vars.shavel_taken, "shavel"});
  };
  // The second use of the knife. The first is in the shed and sets `knife1_hit`. The close-up
  // stays shut until the creature in this room has been hit, which sets `cross_hit`.
  const Furnish knifePlace =
      holding("knifePlace", ItemTarget{"w1", Item::Knife, vars.knife2_hit, {2, 10, 11}},
              PickUp{Item::Eye4, vars.eye4_taken, "eye4"});

  navigation().addRooms({{.label = "f2",
                          .furnish = by(&Game2::furnishGraveyard),
                          .left = "f1",
                          .right = "f3",
                          .back = "f1"}});
  // clang-format off
  navigation().addCloseUps("f2", {
    // view hotspot furnishing                     closed by          opened by
    {"f13", "cv1",  by(&Game2::furnishTiles),      {vars.oil_taken}},
    {"f14", "cv2",  shovelCover,                   {vars.feather5_taken, vars.shavel_taken}},
    {"f15", "cv3",  by(&Game2::furnishColourLock), {vars.feather4_taken, vars.vil_taken}},
    {"f16", "cv4",  knifePlace,                    {vars.eye4_taken}, {vars.cross_hit}},
    {"f17", "cv5",  by(&Game2::furnishAltar),      {vars.finalkey_taken, vars.fire2}},
  });
  // clang-format on
}

void Game2::furnishGraveyard(Clip& view) {
  // Entering the room is enough to know the clue. The hand lock in the grove needs this flag
  // before its dials can open it.
  vars.handclue = true;

  furnish(view["egg2"], PickUp{Item::Egg2, vars.egg2_taken});
  furnish(view["ham"], PickUp{Item::Ham, vars.ham_taken});
  furnish(view["decor2"], Replay{"click", playsFreely(2, 20)});
  // With the cross selected, a tap at frame 50 hits, while one at 100 falls between the windows
  // and does nothing. The hotspots vanish at 40 and come back at 60, one frame after the span
  // ends; the second span hides them from 130 and shows them again at 177. Unhit, the creature
  // starts its run over from frame 2.
  furnish(view, TimedTarget{.creature = "devil1",
                            .death = "devil2",
                            .takes = Item::Cross,
                            .hit = vars.cross_hit,
                            .armedFrom = 40,
                            .hitWindows = {{41, 60}, {131, 175}},
                            .loops = true,
                            .hidesHotspots = {{40, 59}, {130, 176}}});

  // The copies mirror what the close-ups have recorded. Their piece names are those inside the
  // copy, and a state is given as a label such as "a3" or as a frame number, as for the coffin.
  furnish(view["puzzleCopy"],
          DisplayCopy{.states = {{vars.puzzle, "a3"}}, .rewards = {{"oil", vars.oil_taken}}});
  furnish(view["colourCopy"],
          DisplayCopy{.states = {{vars.colordone, "a3"}}, .rewards = {{"vil", vars.vil_taken}}});
  furnish(view["knifeCopy"],
          DisplayCopy{.states = {{vars.knife2_hit, "a3"}}, .rewards = {{"eye4", vars.eye4_taken}}});
  furnish(view["coffinCopy"],
          DisplayCopy{.states = {{vars.click9, 2}}, .rewards = {{"shavel", vars.shavel_taken}}});
  furnishAltarCopy(view["altarCopy"]);
  // These two feathers are picked up in the close-ups; here their flags just hide the copies.
  view["feather4Copy"].setVisible(!vars.feather4_taken);
  view["feather5Copy"].setVisible(!vars.feather5_taken);
}

void Game2::furnishTiles(Clip& view) {
  // The list runs from cell `hit1` to `hit24` and names 24 different tiles, one for each cell. It
  // starts with 4, so `s4` belongs in `hit1`, and ends with 5, so `s5` belongs in `hit24`. A
  // repeated or missing number would leave the puzzle without a solution. The cover rests on frame
  // 2, and the solved puzzle plays on from 3 to 14 before the oil can be taken.
  furnish(view["puzzle"],  //
          CoverClip{"click", vars.click16, jumpTo(2)},
          FreeSwapPuzzle{.hitArray = {4,  13, 14, 2,  24, 16,  //
                                      18, 3,  10, 17, 15, 19,  //
                                      6,  23, 12, 22, 7,  9,   //
                                      21, 8,  11, 1,  20, 5},
                         .opening = {.solved = vars.puzzle, .plays = {3, 13, 14}, .pause = 0ms}},
          PickUp{Item::Oil, vars.oil_taken, "oil"});
}

void Game2::furnishColourLock(Clip& view) {
  // The dials cover the feather, so the cover shuts again until it has been taken.
  Clip& feather = view["feather4"];
  furnish(feather, PickUp{Item::Feather4, vars.feather4_taken});
  // The order of the colours counts only once `colorknow` is set, which happens when the shed's
  // close-up "f11" is viewed.
  const DialLock dials{
      .answer = {3, 4, 5, 2, 1},
      .opening = {.needs = {vars.colorknow}, .solved = vars.colordone, .plays = {3, 9, 10}}};
  // Opening the cover brings the lock to frame 2, where the feather is hidden so that it does not
  // show through the dials. Solving plays on from 3, where it comes back unless it has been taken.
  // The close-up needs both the feather and the vial to be taken before it closes.
  furnish(view["lock"],  //
          StateClip{{vars.colordone, "a3"}},
          CoverClip{.area = "click",
                    .opened = vars.click10,
                    .plays = jumpTo(2),
                    .staysOpenOnce = {vars.feather4_taken},
                    .flourish = "shutter"},
          dials, OnFrame{2, [&feather] { feather.hide(); }},
          OnFrame{3, [this, &feather] { feather.setVisible(!vars.feather4_taken); }},
          PickUp{Item::Vial, vars.vil_taken, "vil"});
}

}  // namespace nightlatch::game2
