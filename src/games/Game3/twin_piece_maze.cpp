#include "games/Game3/twin_piece_maze.h"

#include <array>

namespace nightlatch::game3 {
namespace {

constexpr int kRows = 7;
constexpr int kColumns = 5;
/// The cells' numbers; 0 is a wall.
constexpr std::array<std::array<int, kColumns>, kRows> kBoard{{{1, 2, 3, 4, 5},
                                                               {6, 0, 7, 8, 9},
                                                               {10, 11, 0, 0, 12},
                                                               {13, 14, 0, 15, 16},
                                                               {17, 0, 0, 18, 19},
                                                               {20, 21, 22, 0, 23},
                                                               {24, 25, 26, 27, 28}}};
constexpr int kCells = 28;

/// Where the first and the second piece stand. A cell shows them on its frames 1 and 2.
using Pieces = std::array<int, 2>;
constexpr Pieces kStart{14, 15};
constexpr Pieces kGoal{8, 21};
constexpr int kEmpty = 3;
constexpr Glow kPieceGlow{.blurX = 7, .blurY = 7};

struct Step {
  int rows;
  int columns;
};
/// Left, up, right and down, as the buttons are numbered.
constexpr std::array<Step, 4> kSteps{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

/// 0 if there is none.
int neighbour(int cell, Step step) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (kBoard[row][column] != cell) continue;
      const int toRow = row + step.rows;
      const int toColumn = column + step.columns;
      const bool onBoard = toRow >= 0 && toRow < kRows && toColumn >= 0 && toColumn < kColumns;
      return onBoard ? kBoard[toRow][toColumn] : 0;
    }
  }
  return 0;
}

class Maze {
 public:
  Maze(Clip& rock, Opening opening) : rock_(rock), opening_(std::move(opening)) {
    for (int number = 1; number <= kCells; ++number) show(number, kEmpty);
    show(pieces_[0], 1);
    show(pieces_[1], 2);
    for (int number = 1; const Step step : kSteps) {
      rock_[numbered("r", number++)].arm(Gesture::Click, [this, step] { move(step); });
    }
  }

 private:
  Clip& cell(int number) const { return rock_[numbered("m", number)]; }

  void show(int number, int frame) const {
    cell(number).gotoAndStop(frame);
    cell(number).setGlow(frame == kEmpty ? std::nullopt : std::optional(kPieceGlow));
  }

  /// Both pieces go by the board as it stood before the tap, so neither follows the other. The
  /// move counts as it is made: the pieces slide afterwards.
  void move(Step step) {
    Pieces after = pieces_;
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
      const int target = neighbour(pieces_[piece], step);
      if (target != 0 && cell(target).frame() == kEmpty) after[piece] = target;
    }
    solving_ = checkFun(after);
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
      if (after[piece] != pieces_[piece]) slide(piece, after[piece]);
    }
  }

  void slide(std::size_t piece, int target) {
    ++sliding_;
    Clip& moving = cell(pieces_[piece]);
    rock_.setInputLocked(true);
    moving.raiseToTop();
    moving.glideTo(cell(target).position(), 400ms, [=, this, &moving, home = moving.position()] {
      moving.setPosition(home);
      moving.restoreDepth();
      show(target, moving.frame());
      show(pieces_[piece], kEmpty);
      pieces_[piece] = target;
      if (--sliding_ > 0) return;
      rock_.setInputLocked(false);
      if (solving_) opening_.open(rock_);
    });
  }

  /// The goal test, of where a move takes the pieces. Whether it solves the maze.
  bool checkFun(const Pieces& after) const { return after == kGoal && opening_.claim(); }

  Clip& rock_;
  Opening opening_;
  Pieces pieces_ = kStart;
  int sliding_ = 0;
  bool solving_ = false;
};

}  // namespace

void TwinPieceMaze::install(ViewObject& object) const {
  opening.install<Maze>(object, "r1", opening);
}

}  // namespace nightlatch::game3
