#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "escape_frame/locks/answer.h"
#include "escape_frame/locks/opening.h"

namespace nightlatch {

/// Glides two tiles of a board, which stand still at their places, each to the other's place; there
/// each goes back to its own place with the other's picture and without a glow. `landed` runs
/// then. The first glides above the second.
void exchangePictures(Clip& first, Clip& second, Duration time, Action landed);

/// A board of tiles `m1`, `m2` and so on, which stay in place and exchange the pictures that they
/// show as frames. The first tile chosen cannot be unchosen. The board is never saved.
struct TileBoard {
  struct Tile {
    int startFrame;
    /// The tiles that it may exchange with when it is chosen first.
    std::vector<int> partners;
  };

  std::vector<Tile> tiles;
  /// The frames of the tiles, that of tile 1 first.
  Answer goal;
  Opening opening;
  Glow glow;
};

/// Any tile exchanges with any of its partners. The whole game waits for the exchange.
struct TileSwapPuzzle {
  TileBoard board;

  void install(ViewObject& object) const;
};

/// A picture moves only into a hole among its partners.
struct SlidingPuzzle {
  TileBoard board;
  int holeFrame;
  /// Otherwise a tile is chosen first, and then the hole it is to move into.
  bool oneTap = false;
  /// Otherwise only the board waits for a move.
  bool gameWaits = false;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch
