// "f1", the potting shed, which shows the clue 9468, and its close-up with the colours' clue.

#include "escape_frame/kinds.h"
#include "games/Game2/Game2.h"

namespace nightlatch::game2 {

void Game2::addShed() {
  navigation().addRooms({{.label = "f1",
                          .furnish = by(&Game2::furnishShed),
                          .left = "main",
                          .right = "f2",
                          .back = "main"}});
  // Touches no clip: looking at the close-up is what counts. The colour lock in the graveyard
  // needs `colorknow`, and the clue stays open until that lock has set `colordone`.
  const Furnish colourClue = [this](Clip&) { vars.colorknow = true; };
  navigation().addCloseUps(
      "f1",
      {{.label = "f11", .hotspot = "bv1", .furnish = colourClue, .closedBy = {vars.colordone}}});
}

void Game2::furnishShed(Clip& view) {
  // Seeing the room gives the clue, and the number lock in the grove does not open without this
  // flag.
  vars.numknow = true;

  furnish(view["stick"], PickUp{Item::Stick, vars.stick_taken});
  furnish(view["feather3"], PickUp{Item::Feather3, vars.feather3_taken});
  furnish(view["eye2"], PickUp{Item::Eye2, vars.eye2_taken});
  furnish(view["pumkin"], PickUp{Item::Pumpkin, vars.pumkin_taken});

  furnish(view["woodCover"],  //
          CoverClip{"click", vars.click8, {2, 19, 20}},
          PickUp{Item::Wood, vars.wood_taken, "wood"});
  // The first use of the knife. The second is in the graveyard, with its own flag.
  furnish(view["knifedoor"],  //
          ItemTarget{.takes = Item::Knife, .used = vars.knife1_hit, .plays = {2, 26, 27}},
          PickUp{Item::Eye3, vars.eye3_taken, "eye3"});

  // Both places take the same item, so either ball fits either of them. Separate flags let one
  // ball lie there while the other is still to be found, and `ball_hit` marks the pair as
  // complete.
  furnish(view["ballSocket"],
          SocketSet{.area = "w1",
                    .sockets = {{Item::Ball, vars.ball1_hit, "b1"},  //
                                {Item::Ball, vars.ball2_hit, "b2"}},
                    .look = SocketLook::Appears,
                    .complete = vars.ball_hit,
                    .plays = {2, 17, 18}},
          PickUp{Item::Skull, vars.skull_taken, "skull"});

  // Two animations follow one tap. First the inner `reveal` runs from 2 to 14, then the place
  // itself from 3 to 28. The prelude sets just the frame that locks and the main part just the one
  // that unlocks, so one lock spans both. At 27, where it ends, the vial goes back, and the
  // mushroom is left to be taken.
  furnish(view["vialPlace"],  //
          vialPlace(vars.vil1_hit),
          CoverClip{.area = "reveal.click",
                    .opened = vars.click18,
                    .plays = {.unlockAt = 27, .restAt = 28, .from = 3},
                    .prelude = {.clip = "reveal", .plays = {.lockAt = 2, .restAt = 14}}},
          OnFrame{27, [this] { returnVial(); }},
          PickUp{Item::Mushroom, vars.mushroom_taken, "mushroom"});

  // The answer is an order of presses: third button, first, fourth, second. It counts only once
  // `sskull` is set. Solving also removes the page of the clue book that shows this order, the one
  // picked up as a paper in the garden.
  furnish(view["buttonLock"],
          ButtonOrderLock{.stem = "d",
                          .count = 4,
                          .answer = {3, 1, 4, 2},
                          .opening = {.needs = {vars.sskull},
                                      .solved = vars.countclick,
                                      .plays = {2, 8, 10},
                                      .pause = 0ms,
                                      .then = removingCluePage(*this, kButtonsPage)},
                          .feedback = ButtonOrderLock::Feedback::Glow,
                          .press = Plays{2, 12, 13}},
          PickUp{Item::Bone2, vars.bone2_taken, "bone2"});
}

}  // namespace nightlatch::game2
