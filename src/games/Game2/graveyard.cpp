// "f2", the graveyard, which shows the hands' clue, and its close-ups. The altar has its own file.

#include "escape_frame/kinds.h"
#include "games/Game2/Game2.h"

namespace nightlatch::game2 {

void Game2::addGraveyard() {
  const auto shovelCover = [this](Clip& view) {
    furnish(view["feather5"], PickUp{Item::Feather5, vars.feather5_taken});
    furnish(view["shovelCover"],  //
            CoverClip{"click", vars.click9, {2, 9, 10}},
            PickUp{Item::Shovel, vars.shavel_taken, "shavel"});
  };
  const auto knifePlace = [this](Clip& view) {
    furnish(view["knifePlace"],  //
            ItemTarget{"w1", Item::Knife, vars.knife2_hit, {2, 10, 11}},
            PickUp{Item::Eye4, vars.eye4_taken, "eye4"});
  };

  navigation().addRooms({{"f2", by(&Game2::furnishGraveyard), "f1", "f3", "f1"}});
  navigation().addCloseUps({
      {"f13", "f2", "cv1", {vars.oil_taken}, by(&Game2::furnishTiles)},
      {"f14", "f2", "cv2", {vars.feather5_taken, vars.shavel_taken}, shovelCover},
      {"f15", "f2", "cv3", {vars.feather4_taken, vars.vil_taken}, by(&Game2::furnishColourLock)},
      {"f16", "f2", "cv4", {vars.eye4_taken}, knifePlace, {vars.cross_hit}},
      {"f17", "f2", "cv5", {vars.finalkey_taken, vars.fire2}, by(&Game2::furnishAltar)},
  });
}

void Game2::furnishGraveyard(Clip& view) {
  vars.handclue = true;

  furnish(view["egg2"], PickUp{Item::Egg2, vars.egg2_taken});
  furnish(view["ham"], PickUp{Item::Ham, vars.ham_taken});
  furnish(view["decor2"], Replay{"click", playsFreely(2, 20)});
  furnish(view, TimedTarget{.creature = "devil1",
                            .death = "devil2",
                            .takes = Item::Cross,
                            .hit = vars.cross_hit,
                            .armedFrom = 40,
                            .hitWindows = {{41, 60}, {131, 175}},
                            .loops = true,
                            .hidesHotspots = {{40, 59}, {130, 176}}});

  furnish(view["puzzleCopy"], DisplayCopy{{{vars.puzzle, "a3"}}, {{"oil", vars.oil_taken}}});
  furnish(view["colourCopy"], DisplayCopy{{{vars.colordone, "a3"}}, {{"vil", vars.vil_taken}}});
  furnish(view["knifeCopy"], DisplayCopy{{{vars.knife2_hit, "a3"}}, {{"eye4", vars.eye4_taken}}});
}

void Game2::furnishTiles(Clip& view) {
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
  furnish(view["lock"],  //
          StateClip{{vars.colordone, "a3"}},
          CoverClip{.area = "click",
                    .opened = vars.click10,
                    .plays = jumpTo(2),
                    .staysOpenOnce = {vars.feather4_taken},
                    .flourish = "shutter"},
          DialLock{{3, 4, 5, 2, 1}, {{vars.colorknow}, vars.colordone, {3, 9, 10}}},
          OnFrame{2, [&feather] { feather.hide(); }},
          OnFrame{3, [this, &feather] { feather.setVisible(!vars.feather4_taken); }},
          PickUp{Item::Vial, vars.vil_taken, "vil"});
}

}  // namespace nightlatch::game2
