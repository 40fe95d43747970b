/*
 * Lets any two tiles change places by a tap on one cell and then on another. No table records
 * which tile lies where: tileIn finds it from the tiles' positions each time. The first tap keeps
 * its tile in `chosen_`, and the second starts the exchange. Whether that solves the puzzle is
 * settled before the tiles glide, while `opening` opens only after they arrive.
 */
#include "games/Game2/free_swap_puzzle.h"

#include <utility>

#include "escape_frame/game_base.h"
#include "platform/display/hit_test.h"

namespace nightlatch::game2 {
namespace {

constexpr Duration kExchangeTime = 200ms;

class Board {
 public:
  Board(Clip& clip, FreeSwapPuzzle rules)
      : clip_(clip),
        rules_(std::move(rules)),
        cells_(numberedChildren(clip, "hit", rules_.hitArray.size())),
        tiles_(numberedChildren(clip, "s", cells_.size())) {
    for (Clip* tile : tiles_) tile->setInputEnabled(false);  // a raised one covers no cell
    for (Clip* cell : cells_) cell->arm(Gesture::Click, [this, cell] { swap_fun(*cell); });
  }

 private:
  static bool liesIn(const Clip& tile, const Clip& cell) { return boxesOverlap(tile["dd"], cell); }

  Clip& tileIn(const Clip& cell) const {
    const auto tile = std::ranges::find_if(tiles_, [&](Clip* each) { return liesIn(*each, cell); });
    if (tile == tiles_.end()) throw ArtError(cell.path() + " holds no tile");
    return **tile;
  }

  /// A tap on a cell.
  void swap_fun(const Clip& cell) {
    GameBase& game = GameBase::of(clip_);
    game.playSound(game.design().sounds.tile);
    Clip& tile = tileIn(cell);
    tile.raiseToTop();  // or its neighbours would hide its glow
    tile.setGlow(Glow{.strength = 3});
    if (chosen_ == nullptr) {
      chosen_ = &tile;
      return;
    }
    // The choice is cleared in either case, so the next tap starts a new pair; a second tap on the
    // same tile only takes its glow away.
    Clip& first = *std::exchange(chosen_, nullptr);
    if (&first == &tile) {
      tile.setGlow(std::nullopt);
    } else {
      exchange(first, tile);
    }
  }

  /// The move counts as it is made: the tiles glide afterwards.
  void exchange(Clip& first, Clip& second) {
    // Positions are what tell where a tile lies, so no tap may come while two tiles are between
    // cells.
    clip_.setInputLocked(true);
    // The claim is made only if the order will be right, as `&&` stops before it otherwise.
    const bool solves = inOrderAfter(first, second) && rules_.opening.claim();
    if (solves) disarmAll(cells_);
    first.glideTo(second.position(), kExchangeTime);
    second.glideTo(first.position(), kExchangeTime, [this, &first, &second, solves] {
      clip_.setInputLocked(false);
      first.setGlow(std::nullopt);
      second.setGlow(std::nullopt);
      if (solves) rules_.opening.open(clip_);
    });
  }

  /// Whether each cell will hold its tile once these two have changed places.
  bool inOrderAfter(const Clip& first, const Clip& second) const {
    return std::ranges::equal(rules_.hitArray, cells_, [&](int tile, const Clip* cell) {
      const Clip& there = tileIn(*cell);
      // The tiles have not moved yet, so the two are swapped in thought. `hitArray` counts from 1:
      // an entry of 2 asks for `tiles_.at(1)`.
      const Clip& after = &there == &first ? second : &there == &second ? first : there;
      return &after == tiles_.at(tile - 1);
    });
  }

  Clip& clip_;
  FreeSwapPuzzle rules_;
  std::vector<Clip*> cells_;
  std::vector<Clip*> tiles_;
  Clip* chosen_ = nullptr;
};

}  // namespace

void FreeSwapPuzzle::install(ViewObject& object) const {
  opening.install<Board>(object, "hit1", *this);
}

}  // namespace nightlatch::game2
