// "f3", the grove where the evil lurks, and its close-ups.

#include "escape_frame/kinds.h"
#include "games/Game2/Game2.h"
#include "games/Game2/timed_target.h"

namespace nightlatch::game2 {
namespace {

/// A dial lock behind a cover. The fireflies `ss` keep off while its dials are being turned.
struct CoveredLock {
  // Refers to the flag in the game's record, so copies of this struct still share one cover state.
  bool& coverOpened;
  DialLock lock;
  // A frame of the lock clip that its solved animation passes. With plays that start at 3, a value
  // of 2 would bring the fireflies back as soon as the cover opens.
  int firefliesReturnAt;
  PickUp reward;

  // Lets the struct itself serve as the furnishing of a close-up. The frame handlers hold on to
  // the fireflies' clip, not to this struct.
  void operator()(Clip& view) const {
    Clip& fireflies = view["ss"];
    const CoverClip cover{
        .area = "click", .opened = coverOpened, .plays = jumpTo(2), .flourish = "plate"};
    // The cover jumps to frame 2, which hides the fireflies and frees the dials. Solving then runs
    // the clip from frame 3 on, past `firefliesReturnAt`, and the reward follows.
    furnish(view["lock"], cover, OnFrame{2, [&fireflies] { fireflies.hide(); }}, lock,
            OnFrame{firefliesReturnAt, [&fireflies] { fireflies.show(); }}, reward);
  }
};

}  // namespace

void Game2::addGrove() {
  // Two pieces of the same item, told apart by their flags. Both have to be taken before "f18"
  // closes, and the hotspot is opened by `cross1_hit`, which the creature of this room sets.
  const Furnish ammoCover =
      holding("ammoCover", CoverClip{"click", vars.click11, {2, 9, 10}},
              PickUp{Item::Ammo, vars.ambu1, "pt"}, PickUp{Item::Ammo, vars.ambu2, "pt2"});
  // Needs `numknow`, which is set on entering the shed. The fireflies come back at 4, the second
  // frame of the solved animation.
  const CoveredLock numberLock{
      .coverOpened = vars.click13,
      .lock = {.answer = digits("9468"),
               .opening = {.needs = {vars.numknow}, .solved = vars.num9468, .plays = {3, 9, 10}}},
      .firefliesReturnAt = 4,
      .reward = {Item::Eye5, vars.eye5_taken, "eye5"}};
  // Needs `handclue`, set on entering the graveyard. Its ball is one of the two for the shed's
  // socket; the other comes out of the pumpkin.
  const CoveredLock handLock{
      .coverOpened = vars.click14,
      .lock = {.answer = {3, 2, 1, 4},
               .opening = {.needs = {vars.handclue}, .solved = vars.hand, .plays = {3, 11, 12}}},
      .firefliesReturnAt = 3,
      .reward = {Item::Ball, vars.ball1, "pt"}};
  const auto eggCover = [this](Clip& view) {
    furnish(view["feather6"], PickUp{Item::Feather6, vars.feather6_taken});
    furnish(view["eggCover"],  //
            CoverClip{"click", vars.click15, {2, 9, 10}},
            PickUp{Item::Egg3, vars.egg3_taken, "egg3"});
  };

  // The way in is the right arrow of "f2", and the way back leads there again.
  navigation().addRooms({{.label = "f3", .furnish = by(&Game2::furnishGrove), .back = "f2"}});
  // clang-format off
  navigation().addCloseUps("f3", {
    // view hotspot furnishing  closed by                 opened by
    {"f18", "dv1",  ammoCover,  {vars.ambu1, vars.ambu2}, {vars.cross1_hit}},
    {"f19", "dv2",  numberLock, {vars.eye5_taken}},
    {"f20", "dv3",  handLock,   {vars.ball1}},
    {"f21", "dv4",  eggCover,   {vars.feather6_taken, vars.egg3_taken}},
  });
  // clang-format on
}

void Game2::furnishGrove(Clip& view) {
  furnish(view["egg4"], PickUp{Item::Egg4, vars.egg4_taken});
  furnish(view["broom"], PickUp{Item::Broom, vars.broom_taken});
  furnish(view["spider.pt"], PickUp{Item::Spider, vars.spider2});
  // The spider's clip moves by itself, so it is stopped on a visit after the catch.
  if (vars.spider2) view["spider"].stop();
  view["more"].arm(Gesture::Press, [this] {
    playSound("button");
    openMoreGames();
  });
  // This one makes a single run and dies at frame 40. Hit at 30, it plays on from 31 to 40; hit at
  // 50, it jumps to 2 * 40 - 50 = 30 and runs to 40 from there. Even a hit at 60, the end of the
  // window, lands on 20, still ahead of the stand. `cc` is set when it dies there, later than
  // `cross1_hit`, which is set by the tap.
  furnish(view, TimedTarget{.creature = "evil",
                            .death = "evil1",
                            .takes = Item::Cross,
                            .hit = vars.cross1_hit,
                            .armedFrom = 19,
                            .hitWindows = {{21, 60}},
                            .lastStand = TimedTarget::LastStand{.frame = 40, .reached = vars.cc}});

  view["feather6Copy"].setVisible(!vars.feather6_taken);
  furnish(view["eggCopy"],
          DisplayCopy{.states = {{vars.click15, "a3"}}, .rewards = {{"egg3", vars.egg3_taken}}});
  furnish(view["handCopy"],
          DisplayCopy{.states = {{vars.hand, "a3"}}, .rewards = {{"pt", vars.ball1}}});
  furnish(view["numberCopy"],
          DisplayCopy{.states = {{vars.num9468, "a3"}}, .rewards = {{"eye5", vars.eye5_taken}}});
  // The copy calls its pieces "pt1" and "pt2", while the close-up calls them "pt" and "pt2". Both
  // go by the same two flags.
  furnish(view["ammoCopy"], DisplayCopy{.states = {{vars.click11, "a3"}},
                                        .rewards = {{"pt1", vars.ambu1}, {"pt2", vars.ambu2}}});
}

}  // namespace nightlatch::game2
