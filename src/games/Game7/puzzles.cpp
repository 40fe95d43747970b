#include "games/Game7/puzzles.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "escape_frame/game_base.h"
#include "escape_frame/puzzles/tile_board.h"

namespace nightlatch::game7 {
namespace {

constexpr Glow kChosen{.strength = 3};

// The twin wheels.

constexpr int kCells = 24;
constexpr std::array<double, 3> kRadius{38, 78, 118};
/// The angle of each arm at the start, clockwise from the right: four arms of `rot2`, then of
/// `rot1`.
constexpr std::array<int, 8> kArmAngle{180, 270, 0, 90, 0, 90, 180, 270};
/// The angle at which a wheel's middle cell faces the swap device.
constexpr std::array<int, 2> kFacing{0, 180};
/// Which piece starts on each cell; 0 for none.
constexpr std::array<int, kCells + 1> kStart{0,  1,  7, 5,  4,  3,  6,  2,  8, 9,  10, 0, 12,
                                             13, 14, 0, 16, 17, 18, 19, 23, 0, 22, 20, 24};

struct Marker {
  int wheel;  // 0 for rot1, 1 for rot2
  int angle;
  int ring;
  int piece;
};
constexpr std::array<Marker, 6> kGoal{
    {{0, 180, 1, 7}, {0, 90, 1, 8}, {0, 0, 1, 3}, {1, 270, 2, 9}, {1, 90, 1, 20}, {1, 180, 2, 6}}};

int wheelOf(int cell) { return cell <= 12 ? 1 : 0; }
int ringOf(int cell) { return (cell - 1) % 3; }
int armOf(int cell) { return (cell - 1) / 3; }
int firstOfArm(int cell) { return armOf(cell) * 3 + 1; }

Point cellPoint(int cell) {
  const double angle = kArmAngle.at(armOf(cell)) * std::numbers::pi / 180;
  const double radius = kRadius.at(ringOf(cell));
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

class Wheels {
 public:
  Wheels(Clip& puzzle, TwinWheelPuzzle rules) : puzzle_(puzzle), rules_(std::move(rules)) {
    occupant_ = kStart;
    wheel_ = {&puzzle["rot1"], &puzzle["rot2"]};
    for (int piece = 1; piece <= kCells; ++piece) {
      Clip& clip = pieceClip(piece);
      clip.setInputEnabled(false);
      clip.hide();
    }
    for (int cell = 1; cell <= kCells; ++cell) {
      Clip& hit = wheel(cell)[numbered("hit", cell)];
      hit.setPosition(cellPoint(cell));
      hit.arm(Gesture::Click, [this, cell] { slide(cell); });
      if (const int piece = occupant_.at(cell); piece != 0) {
        Clip& clip = pieceClip(piece);
        clip.setPosition(cellPoint(cell));
        clip.show();
      }
    }
    puzzle["r1"].arm(Gesture::Click, [this] { turn(0); });
    puzzle["r2"].arm(Gesture::Click, [this] { turn(1); });
    puzzle["swap"].arm(Gesture::Click, [this] { carry(); });
    puzzle["SkipBtn"].arm(Gesture::Click, [this] {
      puzzle_["SkipBtn"].disarm();
      finish();
    });
    showAngles();
    showGoals();
  }

 private:
  Clip& wheel(int cell) const { return *wheel_.at(wheelOf(cell)); }
  /// A piece stands on whichever wheel holds it now.
  Clip& pieceClip(int piece) const {
    const std::string name = numbered("m", piece);
    if (Clip* onFirst = wheel_[0]->find(name)) return *onFirst;
    return (*wheel_[1])[name];
  }

  int screenAngle(int cell) const {
    return (kArmAngle.at(armOf(cell)) + 90 * turns_.at(wheelOf(cell))) % 360;
  }

  void lock(bool locked) { GameBase::of(puzzle_).lockInputFor(locked); }

  void slide(int cell) {
    const int piece = occupant_.at(cell);
    if (piece == 0) return;
    const int first = firstOfArm(cell);
    const int middle = first + 1;
    const int last = first + 2;
    int to = 0;
    if (cell == middle) {
      to = occupant_.at(first) == 0 ? first : (occupant_.at(last) == 0 ? last : 0);
    } else {
      const int far = cell == first ? last : first;
      if (occupant_.at(middle) == 0) to = occupant_.at(far) == 0 ? far : middle;
    }
    if (to == 0) return;
    lock(true);
    occupant_.at(cell) = 0;
    occupant_.at(to) = piece;
    claim();
    pieceClip(piece).tween(700ms, {.x = cellPoint(to).x, .y = cellPoint(to).y}, [this] {
      lock(false);
      landed();
    });
  }

  void turn(int index) {
    lock(true);
    ++turns_.at(index);
    claim();
    wheel_.at(index)->tween(600ms, {.rotation = 90.0 * turns_.at(index)}, [this] {
      lock(false);
      landed();
    });
  }

  int facingCell(int index) const {
    for (int cell = 1; cell <= kCells; ++cell) {
      if (wheelOf(cell) == index && ringOf(cell) == 1 && screenAngle(cell) == kFacing.at(index)) {
        return cell;
      }
    }
    return 0;
  }

  void carry() {
    const int left = facingCell(0);
    const int right = facingCell(1);
    const bool leftFull = occupant_.at(left) != 0;
    if (leftFull == (occupant_.at(right) != 0)) {
      refuse();
      return;
    }
    const int from = leftFull ? left : right;
    const int to = leftFull ? right : left;
    const int piece = occupant_.at(from);
    occupant_.at(to) = piece;
    occupant_.at(from) = 0;
    claim();
    const double sign = leftFull ? -1 : 1;  // towards the source first
    Clip& device = puzzle_["swap"];
    const double x = device.x();
    const double rotation = device.pose().rotation;
    lock(true);
    // The arm turns to the source, reaches in, takes the piece, turns round to the other wheel,
    // reaches in, sets it down, and turns back.
    const std::array<Leg, 7> legs{{{{.rotation = rotation + sign * 90}, Grip::Holds},
                                   {{.x = x + sign * 20}, Grip::Takes},
                                   {{.x = x}, Grip::Holds},
                                   {{.rotation = rotation + sign * 270}, Grip::Holds},
                                   {{.x = x - sign * 20}, Grip::SetsDown},
                                   {{.x = x}, Grip::Holds},
                                   {{.rotation = rotation + sign * 360}, Grip::IsDone}}};
    step(legs, 0, piece, to);
  }

  /// With nothing to carry, or nowhere to put it, the cup only rocks on its stem: the tap is seen
  /// to have arrived, and nothing changes. It takes no lock, so a turn may follow at once.
  void refuse() {
    Clip& device = puzzle_["swap"];
    device.tween(70ms, {.rotation = 7.0}, [this] {
      puzzle_["swap"].tween(110ms, {.rotation = -7.0},
                            [this] { puzzle_["swap"].tween(70ms, {.rotation = 0.0}); });
    });
  }

  /// What the swap device's grip does at the end of one leg of its journey.
  enum class Grip { Holds, Takes, SetsDown, IsDone };
  struct Leg {
    TweenTo to;
    Grip then;
  };

  /// The piece is on its way from one wheel to the other, where the record has it already.
  template <class Legs>
  void step(const Legs& legs, std::size_t at, int piece, int to) {
    Clip& device = puzzle_["swap"];
    device.tween(300ms, legs.at(at).to, [this, legs, at, piece, to] {
      Clip& clip = pieceClip(piece);
      switch (legs.at(at).then) {
        case Grip::Takes:
          puzzle_["swap.ss"].gotoAndStop(piece + 1);
          clip.hide();
          break;
        case Grip::SetsDown:
          clip.moveTo(wheel(to), static_cast<int>(wheel(to).children().size()) - 1);
          clip.setPosition(cellPoint(to));
          clip.show();
          puzzle_["swap.ss"].gotoAndStop(1);
          break;
        case Grip::IsDone:
          puzzle_["swap"].setRotation(0);
          lock(false);
          landed();
          return;
        case Grip::Holds:
          break;
      }
      step(legs, at + 1, piece, to);
    });
  }

  void showAngles() {
    for (int index = 0; index < 2; ++index) {
      int angle = 90 * turns_.at(index) % 360;
      if (angle > 180) angle -= 360;
      puzzle_[numbered("txt", index + 1)].setText(std::to_string(angle));
    }
  }

  bool holds(const Marker& marker) const {
    for (int cell = 1; cell <= kCells; ++cell) {
      if (wheelOf(cell) == marker.wheel && ringOf(cell) == marker.ring &&
          screenAngle(cell) == marker.angle) {
        return occupant_.at(cell) == marker.piece;
      }
    }
    return false;
  }

  /// A marker lights up while its place holds the piece that it wants.
  void showGoals() {
    for (std::size_t i = 0; i < kGoal.size(); ++i) {
      puzzle_[numbered("cf", static_cast<int>(i) + 1)].gotoAndStop(holds(kGoal.at(i)) ? 2 : 1);
    }
  }

  /// The goal test, as a move starts: from then on the solve is the player's.
  void claim() {
    if (std::ranges::all_of(kGoal, [this](const Marker& marker) { return holds(marker); })) {
      rules_.solved = true;
    }
  }

  /// The move has come to rest.
  void landed() {
    showAngles();
    showGoals();
    if (rules_.solved) finish();
  }

  void finish() {
    rules_.solved = true;
    if (rules_.then) rules_.then();
  }

  Clip& puzzle_;
  TwinWheelPuzzle rules_;
  std::array<Clip*, 2> wheel_{};
  std::array<int, kCells + 1> occupant_{};
  std::array<int, 2> turns_{};
};

// The cycle tiles.

constexpr int kTiles = 24;
constexpr std::array<int, kTiles> kTileStart{12, 13, 10, 3,  1, 7,  6, 11, 2,  10, 4, 2,
                                             9,  5,  3,  11, 8, 12, 7, 5,  13, 1,  4, 6};
constexpr std::array<int, kTiles> kTileGoal{2, 3,  1, 6,  1, 5, 7, 8, 7,  10, 13, 12,
                                            9, 11, 4, 11, 4, 5, 2, 6, 13, 10, 3,  12};
/// Each button's cycle: the picture of each tile moves on to the next.
constexpr std::array<std::array<int, 4>, 6> kCycles{{{19, 3, 5, 1},
                                                     {4, 20, 9, 7},
                                                     {10, 21, 11, 22},
                                                     {6, 8, 13, 18},
                                                     {2, 17, 15, 23},
                                                     {14, 12, 24, 16}}};
constexpr int kPaired = 18;

int partnerOf(int tile) { return tile % 2 == 1 ? tile + 1 : tile - 1; }

class CycleBoard {
 public:
  CycleBoard(Clip& board, CycleTilePuzzle rules)
      : board_(board), rules_(std::move(rules)), tiles_(numberedChildren(board, "m", kTiles)) {
    for (int tile = 1; tile <= kTiles; ++tile) {
      Clip& clip = *tiles_.at(tile - 1);
      clip.gotoAndStop(kTileStart.at(tile - 1));
      home_.at(tile - 1) = clip.position();
      if (tile <= kPaired) clip.arm(Gesture::Click, [this, tile] { choose(tile); });
    }
    for (int button = 1; button <= 6; ++button) {
      board[numbered("r", button)].arm(Gesture::Click, [this, button] { cycle(button); });
    }
    // The plate between two partners, which shows that they trade places, does as their taps do.
    for (int pair = 1; pair <= kPaired / 2; ++pair) {
      board[numbered("s", pair)].arm(Gesture::Click, [this, pair] {
        if (busy_) return;
        drop();
        choose(2 * pair - 1);
        choose(2 * pair);
      });
    }
  }

 private:
  Clip& tile(int number) const { return *tiles_.at(number - 1); }

  void busy(bool busy) {
    busy_ = busy;
    for (Clip* clip : tiles_) clip->setInputLocked(busy);
    for (int button = 1; button <= 6; ++button) {
      board_[numbered("r", button)].setInputLocked(busy);
    }
    for (int pair = 1; pair <= kPaired / 2; ++pair) {
      board_[numbered("s", pair)].setInputLocked(busy);
    }
  }

  void cycle(int button) {
    if (busy_) return;
    drop();
    const std::array<int, 4>& ring = kCycles.at(button - 1);
    std::array<int, 4> pictures{};
    for (std::size_t i = 0; i < 4; ++i) pictures.at(i) = tile(ring.at(i)).frame();
    std::array<int, kTiles> after = frames();
    for (std::size_t i = 0; i < 4; ++i) after.at(ring.at((i + 1) % 4) - 1) = pictures.at(i);
    const bool solves = check(after);
    busy(true);
    for (std::size_t i = 0; i < 4; ++i) {
      tile(ring.at(i)).glideTo(home_.at(ring.at((i + 1) % 4) - 1), 500ms);
    }
    // The tiles own the delay, so that it ends with them if the player leaves.
    tile(ring[0]).after(600ms, [this, ring, pictures, solves] {
      for (std::size_t i = 0; i < 4; ++i) {
        Clip& moved = tile(ring.at((i + 1) % 4));
        moved.setPosition(home_.at(ring.at((i + 1) % 4) - 1));
        moved.gotoAndStop(pictures.at(i));
      }
      busy(false);
      if (solves) rules_.opening.open(board_);
    });
  }

  void drop() {
    if (first_ != 0) tile(first_).setGlow(std::nullopt);
    first_ = 0;
  }

  void choose(int number) {
    if (busy_) return;
    Clip& chosen = tile(number);
    if (first_ == 0) {
      first_ = number;
      chosen.setGlow(kChosen);
      return;
    }
    if (number != partnerOf(first_)) {
      // Dropped a moment later, unless it has found its partner meanwhile.
      const int refused = first_;
      tile(refused).after(50ms, [this, refused] {
        if (first_ == refused && !busy_) drop();
      });
      return;
    }
    exchange(first_, number);
  }

  void exchange(int one, int other) {
    Clip& a = tile(one);
    Clip& b = tile(other);
    b.setGlow(kChosen);
    std::array<int, kTiles> after = frames();
    std::swap(after.at(one - 1), after.at(other - 1));
    const bool solves = check(after);
    busy(true);
    exchangePictures(a, b, 400ms, [this, solves] {
      first_ = 0;
      busy(false);
      if (solves) rules_.opening.open(board_);
    });
  }

  std::array<int, kTiles> frames() const {
    std::array<int, kTiles> shown{};
    for (int number = 1; number <= kTiles; ++number) shown.at(number - 1) = tile(number).frame();
    return shown;
  }

  /// The goal test, of the pictures as a move will leave them: the move counts as it is made.
  /// Whether it solves the board.
  bool check(const std::array<int, kTiles>& after) {
    if (after != kTileGoal || !rules_.opening.claim()) return false;
    finishBoard();
    return true;
  }

  void finishBoard() {
    for (Clip* clip : tiles_) clip->disarm();
  }

  Clip& board_;
  CycleTilePuzzle rules_;
  std::vector<Clip*> tiles_;
  std::array<Point, kTiles> home_{};
  int first_ = 0;
  bool busy_ = false;
};

// The drum's tiles.

constexpr std::array<int, 6> kSwapStart{3, 2, 1, 5, 4, 6};
constexpr std::array<int, 6> kSwapGoal{3, 5, 2, 6, 4, 1};
using Pair = std::pair<int, int>;
const std::array<std::vector<Pair>, 3> kAllowed{{{{2, 4}, {3, 4}, {3, 5}},
                                                 {{1, 4}, {2, 5}, {3, 6}, {4, 1}, {5, 2}, {6, 3}},
                                                 {{5, 1}, {6, 1}, {6, 2}}}};

class SwapBoard {
 public:
  SwapBoard(Clip& drum, ButtonSwapPuzzle rules)
      : drum_(drum), rules_(std::move(rules)), tiles_(numberedChildren(drum, "m", 6)) {
    for (int number = 1; number <= 6; ++number) {
      Clip& clip = tile(number);
      clip.gotoAndStop(kSwapStart.at(number - 1));
      clip.arm(Gesture::Click, [this, number] { choose(number); });
    }
  }

 private:
  Clip& tile(int number) const { return *tiles_.at(number - 1); }
  static bool sameRow(int a, int b) { return (a <= 3) == (b <= 3); }

  void choose(int number) {
    if (busy_ || second_ != 0) return;
    if (first_ == 0) {
      first_ = number;
      tile(number).setGlow(kChosen);
      return;
    }
    if (sameRow(first_, number)) {
      const int refused = first_;
      tile(refused).after(50ms, [this, refused] {
        if (first_ == refused && second_ == 0) drop();
      });
      return;
    }
    second_ = number;
    tile(number).setGlow(kChosen);
    for (int button = 1; button <= 3; ++button) {
      drum_[numbered("a", button)].arm(Gesture::Click, [this, button] { press(button); });
    }
  }

  void drop() {
    for (const int chosen : {first_, second_}) {
      if (chosen != 0) tile(chosen).setGlow(std::nullopt);
    }
    first_ = second_ = 0;
  }

  void press(int button) {
    if (busy_ || second_ == 0) return;
    const Pair pair{first_, second_};
    if (std::ranges::count(kAllowed.at(button - 1), pair) == 0) {
      drop();
      return;
    }
    busy_ = true;
    for (Clip* clip : tiles_) clip->setInputLocked(true);
    std::array<int, 6> after{};
    for (int number = 1; number <= 6; ++number) after.at(number - 1) = tile(number).frame();
    std::swap(after.at(pair.first - 1), after.at(pair.second - 1));
    const bool solves = check(after);
    exchangePictures(tile(pair.first), tile(pair.second), 700ms, [this, solves] {
      drop();
      busy_ = false;
      for (Clip* clip : tiles_) clip->setInputLocked(false);
      if (solves) rules_.opening.open(drum_);
    });
  }

  /// The goal test, of the pictures as the swap will leave them: the move counts as it is made.
  bool check(const std::array<int, 6>& after) {
    if (after != kSwapGoal || !rules_.opening.claim()) return false;
    disarmAll(tiles_);
    return true;
  }

  Clip& drum_;
  ButtonSwapPuzzle rules_;
  std::vector<Clip*> tiles_;
  int first_ = 0;
  int second_ = 0;
  bool busy_ = false;
};

}  // namespace

void TwinWheelPuzzle::install(ViewObject& object) const {
  Clip& puzzle = object.clip();
  puzzle["rot1"].attach<Wheels>(puzzle, *this);
}

void CycleTilePuzzle::install(ViewObject& object) const {
  Clip& board = object.clip();
  object.whenResting([&board, clue = opening.needs] { board["SkipBtn"].setVisible(allSet(clue)); });
  opening.install<CycleBoard>(object, "m1", *this);
  // The skip stands beside the board, and does what solving it does.
  object.clip().onFrame(1, [&board, opening = opening] {
    if (!allSet(opening.needs) || opening.solved) return;
    board["SkipBtn"].arm(Gesture::Click, [&board, opening] {
      board["SkipBtn"].disarm();
      opening.attempt(board);
    });
  });
}

void ButtonSwapPuzzle::install(ViewObject& object) const {
  opening.install<SwapBoard>(object, "m1", *this);
}

}  // namespace nightlatch::game7
