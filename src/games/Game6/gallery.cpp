// "f3": the gallery of portraits. The desk's rubbing opens the lock of letters, the workshop's
// boxes the lock of pips, and the word behind the medals and the crank the wall of tiles.

#include "escape_frame/kinds.h"
#include "games/Game6/Game6.h"

namespace nightlatch::game6 {
namespace {

// Spot numbers of this hub, counted from 1, for its close-ups and for its live list MArr3.
enum Spot { LetterLock = 1, PipLock, TileWall };

}  // namespace

// Each lock here waits for flags set by work in other places, and its then step also retires spots
// there. In the tile wall, tiles 13 and 21 are the twin L and 1 and 24 the twin O, so two orders
// for each pair give the 2 x 2 = 4 answers listed.
void Game6::furnishGallery(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(
      room, {.count = 3, .live = vars.MArr3, .openingDelay = 200ms, .hotArea = "dd"});

  furnish(room["nut"], PickUp{Item::Nut, vars.nut2_taken, "pt1"});
  furnish(room["skullCabinet"],  //
          CoverClip{"mc", vars.open11, {2, 9, 10}}, PickUp{Item::Skull, vars.skull_taken, "pt1"});

  // The rubbing must be made first: the lock needs pencil_hitted, which the pencil sets at the
  // clock room's desk.
  furnish(hub.closeUp(LetterLock),  //
          StateClip{{vars.puzzlesolved5, 10}}, From{2},
          DialLock{.answer = letters("TREAT"),
                   .opening = {.needs = {vars.pencil_hitted},
                               .solved = vars.puzzlesolved5,
                               .plays = {3, 9, 10},
                               .then =
                                   [this, &hub] {
                                     // Spot 5 of MArr1 is that desk, which has no more to give
                                     // once its word has been used.
                                     retiringElsewhere(vars.MArr1, {5})();
                                     hub.arrSpliceFun(LetterLock);
                                   }}},
          ClosesItself{3}, PickUp{Item::JadeBox, vars.box2_taken, "pt1"});

  furnish(hub.closeUp(PipLock),  //
          StateClip{{vars.puzzlesolved6, 6}}, From{2},
          DialLock{.answer = {3, 1, 4, 4, 5, 2},
                   .opening = {.needs = {vars.box1_hitted, vars.box2_hitted, vars.box3_hitted},
                               .solved = vars.puzzlesolved6,
                               .plays = {3, 5, 6},
                               .then =
                                   [this, &hub] {
                                     // Spot 3 of the workshop's hub is retired only if
                                     // puzzlesolved4 is set as well. If it is not, this step
                                     // leaves the spot as it is, so that the player can still
                                     // reach it.
                                     if (vars.puzzlesolved4) retiringElsewhere(vars.MArr4, {3})();
                                     hub.arrSpliceFun(PipLock);
                                   }}},
          ClosesItself{3}, PickUp{Item::Medal, vars.icon1_taken, "pt1"});

  // B, A, L, L, Y and H, O, O, S: each letter once, the twins in either order.
  furnish(hub.closeUp(TileWall),  //
          StateClip{{vars.puzzlesolved7, 10}}, From{2},
          ButtonOrderLock{.stem = "m",
                          .count = 25,
                          .answer = Answer::anyOf({{3, 6, 13, 21, 5, 16, 1, 24, 9},
                                                   {3, 6, 21, 13, 5, 16, 1, 24, 9},
                                                   {3, 6, 21, 13, 5, 16, 24, 1, 9},
                                                   {3, 6, 13, 21, 5, 16, 24, 1, 9}}),
                          .opening = {.needs = {vars.open4, vars.open17},
                                      .solved = vars.puzzlesolved7,
                                      .plays = {3, 9, 10},
                                      .then =
                                          [this, &hub] {
                                            // Retires three spots in one step: the wall's own,
                                            // then spot 3 of MArr2 in the study and spot 1 of
                                            // MArr4 in the workshop. The last two are plain
                                            // numbers and must follow any change of order in those
                                            // rooms.
                                            hub.arrSpliceFun(TileWall);
                                            retiringElsewhere(vars.MArr2, {3})();
                                            retiringElsewhere(vars.MArr4, {1})();
                                          }},
                          .feedback = ButtonOrderLock::Feedback::OneTap},
          ClosesItself{9}, PickUp{Item::Eye, vars.eye1_taken, "pt1"});
}

}  // namespace nightlatch::game6
