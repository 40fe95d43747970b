/*
 * Runs boards whose tiles exchange pictures, with or without holes. A click reaches `tap`, which
 * either picks a first tile and waits for a second, or slides the tile at once; both end in
 * `exchange`. That locks input, judges the board by the pictures as they will stand, then lets the
 * tiles glide. Input is released only when they have landed, and a solved board opens its opening
 * then.
 */
#include "escape_frame/puzzles/tile_board.h"

#include <utility>

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

constexpr Duration kExchangeTime = 400ms;

/// How the tiles move: by exchange, or into a hole.
struct Moves {
  std::optional<int> holeFrame;
  bool oneTap = false;
  bool gameWaits = true;
};

class Board {
 public:
  Board(Clip& clip, TileBoard rules, Moves moves)
      : clip_(clip),
        rules_(std::move(rules)),
        moves_(moves),
        tiles_(numberedChildren(clip, "m", rules_.tiles.size())) {
    for (int number = 1; number <= std::ssize(tiles_); ++number) {
      tile(number).gotoAndStop(rules_.tiles[number - 1].startFrame);
      tile(number).arm(Gesture::Click, [this, number] { tap(number); });
    }
  }

 private:
  Clip& tile(int number) const { return *tiles_.at(number - 1); }
  const std::vector<int>& partners(int number) const { return rules_.tiles[number - 1].partners; }
  // Without holes `holeFrame` is empty, which equals no frame, so no tile counts as a hole.
  bool isHole(int number) const { return tile(number).frame() == moves_.holeFrame; }
  bool mayBeSecond(int number) const { return !moves_.holeFrame || isHole(number); }

  bool mayBeFirst(int number) const {
    return !isHole(number) &&
           std::ranges::any_of(partners(number), [this](int other) { return mayBeSecond(other); });
  }

  // In the two-tap form a second tap on a tile that is no partner of the first is ignored, and the
  // first keeps its glow. The partner list read is that of the first tile, so a pair listed one
  // way only works one way.
  void tap(int number) {
    if (moves_.oneTap) {
      slide(number);
    } else if (!chosen_) {
      if (!mayBeFirst(number)) return;
      chosen_ = number;
      tile(number).setGlow(rules_.glow);
    } else if (mayBeSecond(number) && std::ranges::count(partners(*chosen_), number) > 0) {
      exchange(tile(*std::exchange(chosen_, std::nullopt)), tile(number));
    }
  }

  /// Moves the tile into the first hole among its partners, if there is one.
  void slide(int number) {
    if (isHole(number)) return;
    const auto hole =
        std::ranges::find_if(partners(number), [this](int other) { return isHole(other); });
    if (hole == partners(number).end()) return;
    tile(number).setGlow(rules_.glow);
    exchange(tile(number), tile(*hole));
  }

  void setWaiting(bool waiting) {
    if (!moves_.gameWaits) {
      clip_.setInputLocked(waiting);
    } else {
      GameBase::of(clip_).lockInputFor(waiting);
    }
  }

  /// The move counts as it is made: the tiles glide afterwards.
  void exchange(Clip& first, Clip& second) {
    setWaiting(true);
    second.setGlow(rules_.glow);
    const bool solves = checkFun(first, second);
    // The input lock ends when the tiles land, so a solved board must lose its taps for good.
    if (solves) disarmAll(tiles_);
    exchangePictures(first, second, kExchangeTime, [this, solves] {
      setWaiting(false);
      if (solves) rules_.opening.open(clip_);
    });
  }

  /// The goal test, of the tiles as the exchange of these two leaves them. Whether it solves the
  /// board.
  bool checkFun(const Clip& first, const Clip& second) {
    // The clips still show their old pictures here, so the two are read crosswise: with 3, 1, 2
    // shown, exchanging tiles 1 and 2 gives 1, 3, 2 to judge.
    std::vector<int> frames;
    for (const Clip* each : tiles_) {
      const Clip* shown = each == &first ? &second : each == &second ? &first : each;
      frames.push_back(shown->frame());
    }
    const bool cluesSeen = allSet(rules_.opening.needs);
    const bool right = rules_.goal.judge(frames, stage_, cluesSeen) == Answer::Verdict::Right;
    // `claim` runs only for a right answer, and can still refuse it.
    return right && rules_.opening.claim();
  }

  Clip& clip_;
  TileBoard rules_;
  Moves moves_;
  std::vector<Clip*> tiles_;
  std::optional<int> chosen_;
  std::size_t stage_ = 0;
};

}  // namespace

void exchangePictures(Clip& first, Clip& second, Duration time, Action landed) {
  const Point firstHome = first.position();
  const Point secondHome = second.position();
  const auto settle = [](Clip& tile, Point home, int frame) {
    tile.setPosition(home);
    tile.restoreDepth();
    tile.setGlow(std::nullopt);
    tile.gotoAndStop(frame);
  };
  first.raiseToTop();
  first.glideTo(secondHome, time);
  second.glideTo(firstHome, time, [=, &first, &second, landed = std::move(landed)] {
    // Kept because settling the first overwrites its frame: with 4 and 7 shown, the second would
    // otherwise read back its own 7.
    const int firstFrame = first.frame();
    settle(first, firstHome, second.frame());
    settle(second, secondHome, firstFrame);
    landed();
  });
}

void TileSwapPuzzle::install(ViewObject& object) const {
  board.opening.install<Board>(object, "m1", board, Moves{});
}

void SlidingPuzzle::install(ViewObject& object) const {
  board.opening.install<Board>(
      object, "m1", board, Moves{.holeFrame = holeFrame, .oneTap = oneTap, .gameWaits = gameWaits});
}

}  // namespace nightlatch
