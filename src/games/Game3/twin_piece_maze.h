#pragma once

#include "escape_frame/locks/opening.h"

namespace nightlatch::game3 {

/// Two pieces on a board of cells `m1` to `m28`. Each of the buttons `r1` to `r4` moves both one
/// step, each only into an empty cell. The board is laid out afresh whenever it is shown.
struct TwinPieceMaze {
  Opening opening;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game3
