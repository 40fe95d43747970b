// "f3", the grove where the evil lurks, and its close-ups.

#include "escape_frame/kinds.h"
#include "games/Game2/Game2.h"

namespace nightlatch::game2 {
namespace {

/// A dial lock behind a cover. The fireflies `ss` keep off while its dials are being turned.
void furnishCoveredLock(Clip& view, bool& coverOpened, const DialLock& lock, int ssReturnsAt,
                        const PickUp& reward) {
  Clip& ss = view["ss"];
  furnish(
      view["lock"],  //
      CoverClip{.area = "click", .opened = coverOpened, .plays = jumpTo(2), .flourish = "plate"},
      OnFrame{2, [&ss] { ss.hide(); }}, lock, OnFrame{ssReturnsAt, [&ss] { ss.show(); }}, reward);
}

}  // namespace

void Game2::addGrove() {
  const auto ammoCover = [this](Clip& view) {
    furnish(view["ammoCover"],  //
            CoverClip{"click", vars.click11, {2, 9, 10}}, PickUp{Item::Ammo, vars.ambu1, "pt"},
            PickUp{Item::Ammo, vars.ambu2, "pt2"});
  };
  const auto numberLock = [this](Clip& view) {
    furnishCoveredLock(view, vars.click13,
                       {digits("9468"), {{vars.numknow}, vars.num9468, {3, 9, 10}}}, 4,
                       {Item::Eye5, vars.eye5_taken, "eye5"});
  };
  const auto handLock = [this](Clip& view) {
    furnishCoveredLock(view, vars.click14,
                       {{3, 2, 1, 4}, {{vars.handclue}, vars.hand, {3, 11, 12}}}, 3,
                       {Item::Ball, vars.ball1, "pt"});
  };
  const auto eggCover = [this](Clip& view) {
    furnish(view["feather6"], PickUp{Item::Feather6, vars.feather6_taken});
    furnish(view["eggCover"],  //
            CoverClip{"click", vars.click15, {2, 9, 10}},
            PickUp{Item::Egg3, vars.egg3_taken, "egg3"});
  };

  navigation().addRooms({{"f3", by(&Game2::furnishGrove), "", "", "f2"}});
  navigation().addCloseUps({
      {"f18", "f3", "dv1", {vars.ambu1, vars.ambu2}, ammoCover, {vars.cross1_hit}},
      {"f19", "f3", "dv2", {vars.eye5_taken}, numberLock},
      {"f20", "f3", "dv3", {vars.ball1}, handLock},
      {"f21", "f3", "dv4", {vars.feather6_taken, vars.egg3_taken}, eggCover},
  });
}

void Game2::furnishGrove(Clip& view) {
  furnish(view["egg4"], PickUp{Item::Egg4, vars.egg4_taken});
  furnish(view["broom"], PickUp{Item::Broom, vars.broom_taken});
  furnish(view["spider.pt"], PickUp{Item::Spider, vars.spider2});
  if (vars.spider2) view["spider"].stop();
  view["more"].arm(Gesture::Press, [this] {
    playSound("button");
    openMoreGames();
  });
  furnish(view, TimedTarget{.creature = "evil",
                            .death = "evil1",
                            .takes = Item::Cross,
                            .hit = vars.cross1_hit,
                            .armedFrom = 19,
                            .hitWindows = {{21, 60}},
                            .lastStand = TimedTarget::LastStand{40, vars.cc}});

  furnish(view["eggCopy"], DisplayCopy{{{vars.click15, "a3"}}, {{"egg3", vars.egg3_taken}}});
  furnish(view["handCopy"], DisplayCopy{{{vars.hand, "a3"}}, {{"pt", vars.ball1}}});
  furnish(view["numberCopy"], DisplayCopy{{{vars.num9468, "a3"}}, {{"eye5", vars.eye5_taken}}});
  furnish(view["ammoCopy"],
          DisplayCopy{{{vars.click11, "a3"}}, {{"pt1", vars.ambu1}, {"pt2", vars.ambu2}}});
}

}  // namespace nightlatch::game2
