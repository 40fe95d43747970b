#pragma once

#include <vector>

#include "escape_frame/locks/opening.h"

namespace nightlatch::game2 {

/// A picture cut into tiles. Fixed cells `hit1`, `hit2` and so on take the taps, and the loose
/// tiles `s1`, `s2` and so on under any two of them change places. A tile lies in the cell that its
/// marker `dd` touches; the art deals them.
struct FreeSwapPuzzle {
  /// For each cell, the tile that belongs in it.
  std::vector<int> hitArray;
  Opening opening;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game2
