// The item windows: frames of their own that show a held item large, opened from its slot.

#include "escape_frame/kinds.h"
#include "games/Game7/Game7.h"
#include "games/Game7/puzzles.h"

namespace nightlatch::game7 {
// The furnishings are built first, as named values, so that the table further down stays one row
// per window; every row ends in the same closing action.
void Game7::addWindows() {
  // Both pickups in the box get this one action, with both taken flags listed, because the player
  // may take the two pieces in either order.
  const Action boxEmptied = removesWhen(Item::Box, {vars.diamond2, vars.gkey_taken});
  const Action netEmptied = removesWhen(Item::Net1, {vars.ant2, vars.leg1});
  const Furnish box = holding(
      "box", CoverClip{"click", vars.click11, jumpTo(2)},
      ItemTarget{"ss", Item::Star, vars.star_hit, playsFreely(3, 5)},
      PickUp{
          .item = Item::Diamond, .taken = vars.diamond2, .piece = "diamond_2", .then = boxEmptied},
      pickUpOnClick(Item::Gkey, vars.gkey_taken, "gkey", boxEmptied));
  const Furnish net =
      holding("net", ItemTarget{"ss", Item::Cutter, vars.cutter_hit, playsFreely(2, 3)},
              PickUp{.item = Item::Ant, .taken = vars.ant2, .piece = "ant_2", .then = netEmptied},
              PickUp{.item = Item::Leg, .taken = vars.leg1, .piece = "leg_1", .then = netEmptied});
  // The two notes are furnished alike but keep separate flags, click7 and click8, so uncovering
  // one does not count for the other.
  const Furnish tilesClue = holding("note", CoverClip{"click", vars.click7, jumpTo(2)});
  const Furnish stoneClue = holding("note", CoverClip{"click", vars.click8, jumpTo(2)});
  // A single pickup empties the spool, so taking it removes Thread1 directly, with no set of flags
  // to compare as for the box and the net.
  const Furnish spool = holding("spool", CoverClip{"click", vars.click10, jumpTo(2)},
                                ItemTarget{"ss", Item::Koki, vars.lock_hit, {3, 9, 10}},
                                pickUpOnClick(Item::Koki1, vars.koki1_taken, "koki",
                                              [this] { bar().remove(Item::Thread1); }));
  // There is nothing to furnish here: opening the window is itself what sets numknow.
  const Furnish totemClue = [this](Clip&) { vars.numknow = true; };
  const Furnish axe = holding(
      "axe", ItemTarget{"ss", Item::Woodstick, vars.woods_hit, {2, 6, 7}},
      pickUpOnClick(Item::Axe1, vars.axe1_taken, "axe1", [this] { bar().remove(Item::Axe); }));
  const Furnish nothing = [](Clip&) {};
  const Flags open{vars.windows, vars.win19};
  // Shared by all the rows, so closeWindow has to find out for itself whether the board's window
  // is the one closing.
  const Action closed = [this] { closeWindow(); };

  // clang-format off
  itemWindows().add({
    {{Item::Box},     "f6",  box,                        vars.windows, open, closed},
    {{Item::Net1},    "f8",  net,                        vars.windows, open, closed},
    {{Item::Thread1}, "f14", spool,                      vars.windows, open, closed},
    {{Item::Paper1},  "f18", totemClue,                  vars.windows, open, closed},
    // The first shape is laid on the board as the board's window opens from its slot; the board's
    // own slot opens it to lay the second.
    {{Item::Fshape, Item::Sshape}, "f19", by(&Game7::furnishBoard), vars.win19,
     {vars.sym1, vars.sym2, vars.windows}, closed},
    {{Item::Board},   "f19", by(&Game7::furnishBoard),   vars.windows, open, closed},
    {{Item::Axe},     "f20", axe,                        vars.windows, open, closed},
    {{Item::Drum},    "f22", by(&Game7::furnishDrum),    vars.windows, open, closed},
    {{Item::Paper},   "f23", stoneClue,                  vars.windows, open, closed},
    {{Item::Paper3},  "f11", tilesClue,                  vars.windows, open, closed},
    {{Item::Unused36}, "f34", nothing,                   vars.windows, open, closed},
  });
  // clang-format on
  itemWindows().saveReturnAs(vars.cframe);
}

// Clears both window flags whichever window closes; what follows the early return concerns frame
// f19 alone.
void Game7::closeWindow() {
  const bool board = label() == "f19";
  vars.win19 = vars.windows = false;
  if (!board) return;
  // Runs once, at the first closing after furnishBoard has laid a shape: with sym1 and one set and
  // obj34Num still false, it sets obj34Num and gives up the board item. Later closings skip it.
  if ((vars.sym1 || vars.sym2) && vars.one && !vars.obj34Num) {
    vars.obj34Num = true;
    subtakeInv(Item::Board);
  }
  // Tested after the block above, so the closing that sets obj34Num shows the shapes too.
  if (vars.obj34Num) showBoardShapes();
}

// Draws the shapes already laid from their flags, then lays at most one more, the selected one.
// Once vars.one is set, opening the window only draws.
void Game7::furnishBoard(Clip& view) {
  view["m19"].setVisible(vars.sym1);
  view["m22"].setVisible(vars.sym2);
  if (vars.one) return;
  for (const int shape : {Item::Fshape, Item::Sshape}) {
    if (!bar().selected(shape)) continue;
    vars.one = true;
    (shape == Item::Fshape ? vars.sym1 : vars.sym2) = true;
    // The visibility was set above from the old flag, so the newly laid shape has to be shown
    // here.
    view[shape == Item::Fshape ? "m19" : "m22"].show();
    spend(shape);
    showShapeLenses();
    return;
  }
}

// Lays the selected shape in the window that is already open, hence the paths through "view".
// Unlike furnishBoard it neither tests nor sets vars.one, so it still works after the first shape;
// with neither shape selected it does nothing.
void Game7::placeShape() {
  for (const int shape : {Item::Fshape, Item::Sshape}) {
    if (!bar().selected(shape)) continue;
    (shape == Item::Fshape ? vars.sym1 : vars.sym2) = true;
    (*this)[shape == Item::Fshape ? "view.m19" : "view.m22"].show();
    spend(shape);
    return;
  }
}

// The stages lead on by frame: the cover jumps to 2, the full sockets to 3, the solved swap puzzle
// to 4, the first red piece to 5, the second cover to 6. The clip name "click" serves two covers,
// told apart by their flags click18 and click14.
void Game7::furnishDrum(Clip& view) {
  furnish(view["drum"], CoverClip{"click", vars.click18, jumpTo(2)},
          SocketSet{.area = "ss",
                    .sockets = {{Item::Leg, vars.leg1_hit, "l1"}, {Item::Leg, vars.leg2_hit, "l2"}},
                    .look = SocketLook::Appears,
                    .complete = vars.leg_hit,
                    .plays = jumpTo(3)},
          ButtonSwapPuzzle{.opening = {.solved = vars.puzzle2, .plays = jumpTo(4), .pause = 0ms}},
          PickUp{.item = Item::Red, .taken = vars.red2, .piece = "red_2", .plays = jumpTo(5)},
          CoverClip{"click", vars.click14, jumpTo(6)},
          ItemTarget{"ss", Item::Wstick, vars.wwstick_hit, {7, 48, 49}},
          PickUp{.item = Item::Red,
                 .taken = vars.red3,
                 .piece = "red_3",
                 .then =
                     [this] {
                       (*this)["view.drum.n"].hide();
                       // Only the second red piece removes the drum; the first, red_2, just moves
                       // it on to frame 5.
                       bar().remove(Item::Drum);
                     }},
          OnFrame{49, [this] { (*this)["view.drum.n"].setVisible(!vars.red3); }});
}

}  // namespace nightlatch::game7
