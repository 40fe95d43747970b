// "main": the gate that is the way out, the doll, the box, two locks and the drag puzzle.

#include <utility>

#include "escape_frame/kinds.h"
#include "games/Game3/Game3.h"
#include "games/Game3/view_clip.h"

namespace nightlatch::game3 {

void Game3::furnishGate(Clip& view) {
  // An object shuts only when all its `closedBy` flags are set. `m4` holds clues for two locks, so
  // with `smiley_used` alone it still opens, for the sake of the 1234 lock on the porch.
  ViewClip::inside(view, {{.closedBy = {vars.round_taken3}},  // m1, the doll
                          {.closedBy = {vars.smiley_used}},   // m2, the pumpkin lock
                          {.closedBy = {vars.stick_taken}},   // m3, the box
                          {.closedBy = {vars.smiley_used, vars.num_1234_used}},  // m4, two clues
                          {.closedBy = {vars.clue2_clicked}}});  // m5, the 9378 lock
  Clip& room = view["dor"];
  furnishGateLocks(room);

  // One stage gives the room look two frames: 1 while the doll is shut, 2 once it is open, with
  // the token visible until taken. Taking the token also sets the flag that shuts this close-up.
  furnish(room["m1"],  //
          RoomLook{{vars.doll_clicked}, "pt", vars.round_taken3}, From{2},
          CoverClip{"w1", vars.doll_clicked, {3, 15, 16}},
          PickUp{Item::Token, vars.round_taken3, "pt", forgetCloseUp()});
  furnish(room["m3"],  //
          RoomLook{{vars.box_clicked}, "s1", vars.stick_taken}, From{2},
          CoverClip{"w1", vars.box_clicked, {3, 29, 30}},
          PickUp{Item::Stick, vars.stick_taken, "s1", forgetCloseUp()});
  // Both clues are on frame 2, so one look sets both flags. The pumpkin lock here needs the first,
  // the porch's 1234 lock the second.
  furnish(room["m4"], ClueView{2, vars.num_43215_seen}, ClueView{2, vars.num_1234_seen});

  Clip& puzzle = room["dragPuzzle"];
  // `exchange` returns the old value while setting `tex`. The first lift finds false and plays the
  // hint; another lift with no miss in between finds true and stays silent. A miss resets it.
  const auto lifted = [this, &puzzle] {
    puzzle["c1.cs"].hide();
    if (!std::exchange(vars.tex, true)) playHint(puzzle["tft"]);
  };
  const auto missed = [this, &puzzle] {
    puzzle["c1.cs"].show();
    vars.tex = false;
  };
  // The piece has to be placed for good through `bone_hitted`; the page found here, the symbols
  // page, is removed again by the symbols lock on the porch.
  furnish(puzzle,
          DragPiece{.dragging = {.piece = "c1",
                                 .place = "cc",
                                 .fit = Dragging::Fit::Pixels,
                                 .ease = 0.3,
                                 .fenced = true,
                                 .lifted = lifted,
                                 .missed = missed},
                    .placed = vars.bone_hitted,
                    .plays = {2, 27, 28}},
          CluePaper{kSymbolsPage, vars.clue1_clicked, "pt1"});

  // The key for this door comes from the cats lock on the porch. Using it is what wins the game.
  furnish(room["door"],
          ItemTarget{.area = "w1",
                     .takes = Item::Key,
                     .used = vars.key_hitted,
                     .plays = {.lockAt = 2, .restAt = 23},
                     .then = winning()},
          GameEnd{});
}

void Game3::furnishGateLocks(Clip& room) {
  // The seven turns follow one another without a gap: the first ends at frame 10 and the second
  // starts at 11, up to 92. The numbers in the lock's answer have to stay below seven.
  const DialLock::Cycling faceDial{.turns = {{2, 10, 10},
                                             {11, 26, 26},
                                             {27, 41, 41},
                                             {42, 56, 56},
                                             {57, 71, 71},
                                             {72, 85, 85},
                                             {86, 92, 92}}};
  // The pumpkin's jump to frame 3 brings up the dials. The lock wants two clues, one from `m4` in
  // this view and one from `m1` in the cauldron yard. Solving it sets `smiley_used`, which also
  // stops taps from opening the close-up, so the cotton does not depend on it opening again. A
  // solved lock is restored at frame 29, where its opening ends.
  furnish(room["m2"],  //
          StateClip{{vars.smiley_used, 29}}, ShownOnce{"ss", vars.pumpkin_hitted}, From{2},
          ItemTarget{"w1", Item::Pumpkin, vars.pumpkin_hitted, jumpTo(3)},
          DialLock{.answer = {4, 3, 6, 2, 5},
                   .opening = {.needs = {vars.num_43215_seen, vars.smiley_seen},
                               .solved = vars.smiley_used,
                               .plays = {4, 28, 29},
                               .pause = 0ms},
                   .cycling = faceDial},
          ClosesItself{16}, PickUp{Item::Cotton, vars.cotton_taken, "s1"});

  // This close-up shuts on `clue2_clicked`, not on the solved lock, because the cats page lies
  // inside: a player who leaves after solving it can still come back for the page. The clue is on
  // the turned paper on the porch.
  furnish(room["m5"],  //
          RoomLook{{vars.num_9378_used}, "pt1", vars.clue2_clicked}, From{2},
          DialLock{.answer = digits("9378"),
                   .opening = {.needs = {vars.num_9378_seen},
                               .solved = vars.num_9378_used,
                               .plays = {3, 23, 24},
                               .pause = 0ms}},
          CluePaper{kCatsPage, vars.clue2_clicked, "pt1", forgetCloseUp()});
}

}  // namespace nightlatch::game3
