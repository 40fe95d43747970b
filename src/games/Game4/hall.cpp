// "main", the hall, and its ten close-ups. What is dropped there is in Game4.cpp.

#include "escape_frame/kinds.h"
#include "games/Game4/Game4.h"
#include "games/Game4/loops.h"

namespace nightlatch::game4 {
namespace {

// A picture number, not a cell number, though cell 13 exists too. The pieces are pictures 1 to 12,
// so 13 is free to mark an empty cell; at the start cells 13, 14 and 15 carry it.
constexpr int kHole = 13;

/// Two stars, around cells 13 and 15, joined by the triangle of cells 6, 7 and 14.
std::vector<TileBoard::Tile> starTiles() {
  // clang-format off
  return {
    // Each is {the picture that it starts with, {its neighbours}}.
    {12, {13}}, {11, {13}}, {10, {13}}, {9, {13}}, {8, {13}},                     // cells 1 to 5
    {7, {13, 14, 7}}, {6, {14, 15, 6}},                                           // 6 and 7
    {5, {15}}, {4, {15}}, {3, {15}}, {2, {15}}, {1, {15}},                        // 8 to 12
    {kHole, {1, 2, 3, 4, 5, 6}}, {kHole, {6, 7}}, {kHole, {7, 8, 9, 10, 11, 12}}, // 13 to 15
  };
  // clang-format on
}

/// The first six pictures belong around cell 13, and the other six around cell 15.
bool familiesChangedSides(const std::vector<int>& frames) {
  // Cells are counted from 1 but `frames` from 0, hence the `cell - 1`: cell 13 is read from
  // `frames[12]`.
  const auto allIn = [&](std::initializer_list<int> cells, FrameSpan pictures) {
    return std::ranges::all_of(cells,
                               [&](int cell) { return pictures.contains(frames[cell - 1]); });
  };
  // Six cells on each side must hold that side's six pictures, in whatever order, which leaves the
  // holes in cells 6, 7 and 14. At the start cell 1 holds picture 12, outside 1 to 6, so the test
  // fails. A hole in cell 13 fails it too, as 13 lies in neither span.
  return allIn({1, 2, 3, 4, 5, 13}, {1, 6}) && allIn({8, 9, 10, 11, 12, 15}, {7, 12});
}

}  // namespace

// Four of the locks here get clues from elsewhere: the skull, pumpkins 2 and 3 and the bottle
// stand in "f1", and the two lamps in "f2". Each `needs` flag must be the one that the clue's own
// view sets, or the lock can't be opened.
void Game4::addHall() {
  const Furnish pumpkin = holding("pk1", ClueView{2, vars.pumkin_seen1});
  const Furnish rack = holding("rack", CoverClip{"w1", vars.rack_clicked2, {2, 12, 13}},
                               PickUp{Item::Bone1, vars.bone_taken1, "nn"});
  const DialLock skullDials{.answer = {1, 4, 2, 3},
                            .opening = {.needs = {vars.skull_symbols_seen},
                                        .solved = vars.skull_symbols_used,
                                        .plays = {2, 8, 9}}};
  const Furnish skullLock =
      holding("lock", skullDials, PickUp{Item::Bone3, vars.bone_taken3, "pt1"});
  // Three dials for three pumpkins, one seen in this room and two in "f1". Solving it sets
  // `pumkin_used`, which closes the views of the three pumpkins together.
  const DialLock pumpkinDials{
      .answer = {4, 6, 3},
      .opening = {.needs = {vars.pumkin_seen1, vars.pumkin_seen2, vars.pumkin_seen3},
                  .solved = vars.pumkin_used,
                  .plays = {16, 22, 23}}};
  const Furnish pumpkinBox =
      holding("fpx", From{"ss"}, pumpkinDials, PickUp{Item::Round3, vars.round_taken3, "nn"});
  const DialLock numberDials{
      .answer = digits("5624"),
      .opening = {.needs = {vars.num_5624_seen}, .solved = vars.num_5624_used, .plays = {2, 8, 9}}};
  const Furnish numberLock = holding("lock", numberDials, PickUp{Item::Axe, vars.axe_taken, "pt1"});
  const DialLock devilDials{.answer = {2, 3, 4, 1},
                            .opening = {.needs = {vars.devil_seen1, vars.devil_seen2},
                                        .solved = vars.devils_used,
                                        .plays = {2, 8, 9}}};
  const Furnish devilLock =
      holding("lock", devilDials, PickUp{Item::Button, vars.btn_taken, "pt1"});
  const Furnish plate = holding("rtx", From{8}, PickUp{Item::Plus, vars.plus_taken, "pt1"});
  // Starts at frame 4, the one that `tvCopy` shows for `btn_hitted`. The tap jumps to 5, where the
  // arrows count as seen, and the washroom's arrow lock needs that flag.
  const Furnish television = holding("tv", From{4}, CoverClip{"w1", vars.btn_clicked, jumpTo(5)},
                                     ClueView{5, vars.arrows_seen}, Loops{24});

  // Views that hold a reward close when it is taken and not when their lock is solved, or the
  // reward would be shut in. Views that only hold a clue, such as "f5" and "f21", close once the
  // lock that needs it is solved.
  navigation().addRooms({{.label = "main", .furnish = by(&Game4::furnishHall), .right = "f1"}});
  // clang-format off
  navigation().addCloseUps("main", {
    // view hotspot furnishing                closed by
    {"f3",  "m9",   nullptr,                  {vars.faces_used}},
    {"f5",  "m2",   pumpkin,                  {vars.pumkin_used}},
    {"f10", "m5",   rack,                     {vars.bone_taken1}},
    {"f12", "m1",   skullLock,                {vars.bone_taken3}},
    {"f14", "m10",  pumpkinBox,               {vars.round_taken3}},
    {"f17", "m7",   numberLock,               {vars.axe_taken}},
    {"f20", "m4",   devilLock,                {vars.btn_taken}},
    {"f21", "m3",   television,               {vars.arrows_used}},
    {"f27", "m8",   by(&Game4::furnishBoard), {vars.round_taken4}},
    {"f28", "m11",  plate,                    {vars.plus_taken}},
  });
  // clang-format on
}

// The copies read the same flags as the close-ups, so the room shows what was done there. They
// hold no progress of their own.
void Game4::furnishHall(Clip& view) {
  furnish(view["pumpkinBoxCopy"],
          DisplayCopy{.states = {{vars.pumkin_used, 23}, {vars.firedbone_hitted, "ss"}},
                      .rewards = {{"pt1", vars.round_taken3}}});
  furnish(view["rackCopy"],
          DisplayCopy{.states = {{vars.rack_clicked2, 13}}, .rewards = {{"nn", vars.bone_taken1}}});
  furnish(view["skullLockCopy"], DisplayCopy{.states = {{vars.skull_symbols_used, 9}},
                                             .rewards = {{"pt1", vars.bone_taken3}}});
  furnish(view["numberLockCopy"],
          DisplayCopy{.states = {{vars.num_5624_used, 9}}, .rewards = {{"pt1", vars.axe_taken}}});
  furnish(view["devilLockCopy"],
          DisplayCopy{.states = {{vars.devils_used, 9}}, .rewards = {{"pt1", vars.btn_taken}}});
  // The board has three steps, listed from last to first. With only `book_num_used` set it stands
  // at 2; `board_clicked` takes it to "pp", and `puzzle_solved` to 19, the end of the puzzle's own
  // animation.
  furnish(view["boardCopy"], DisplayCopy{.states = {{vars.puzzle_solved, 19},
                                                    {vars.board_clicked, "pp"},
                                                    {vars.book_num_used, 2}},
                                         .rewards = {{"pt1", vars.round_taken4}}});
  // `Loops` copies the rest frame once, when it is installed, so a rest frame changed after that
  // would not reach the loop.
  furnish(view["tvCopy"], DisplayCopy{.states = {{vars.btn_clicked, 5}, {vars.btn_hitted, 4}}},
          From{5}, Loops{25});
  // The four rounds come from four locks: the arrows in "f2", the letters in "f1", and the pumpkin
  // box and the board here. Each has its own socket flag, and `all_rounds_hitted` selects the
  // frame for the full plate.
  furnish(view["plateCopy"], DisplayCopy{.states = {{vars.all_rounds_hitted, 2}},
                                         .rewards = {{"pt1", vars.plus_taken}},
                                         .sockets = {{"b1", vars.round_hitted1},
                                                     {"b2", vars.round_hitted2},
                                                     {"b3", vars.round_hitted3},
                                                     {"b4", vars.round_hitted4}}});
  furnish(view["moundsCopy"], DisplayCopy{.sockets = {{"n1", vars.shovel_hitted1},
                                                      {"n2", vars.shovel_hitted2},
                                                      {"n3", vars.shovel_hitted3}}});
  view["carving1"].setVisible(vars.knife_hitted1);
}

// Three steps share one clip and run along it: the buttons jump to 2, the cover plays 3 to 9, and
// the puzzle's opening plays 10 to 19. The round comes last.
void Game4::furnishBoard(Clip& view) {
  // No `needs` here, as the puzzle has no clue. The goal is a test and not a fixed list, because
  // many arrangements are right.
  const TileBoard stars{.tiles = starTiles(),
                        .goal = Answer::passing(familiesChangedSides),
                        .opening = {.solved = vars.puzzle_solved, .plays = {10, 18, 19}}};
  furnish(view["board"],
          ButtonOrderLock{.stem = "m",
                          .count = 5,
                          .answer = {1, 2, 3, 4, 5},
                          .opening = {.needs = {vars.book_num_seen},
                                      .solved = vars.book_num_used,
                                      .plays = jumpTo(2)},
                          .feedback = ButtonOrderLock::Feedback::PrefixLight,
                          .armedByClue = true},
          CoverClip{"w1", vars.board_clicked, {3, 8, 9}},
          SlidingPuzzle{.board = stars, .holeFrame = kHole},
          PickUp{Item::Round4, vars.round_taken4, "pt1"});
}

}  // namespace nightlatch::game4
