#pragma once

#include "escape_frame/game_base.h"

namespace nightlatch {

/// An item that stands for a close-up with some of its pieces placed. It shows them on its slot,
/// as the clips `f1`, `f2` and so on, and is the way back into that close-up.
struct HolderItem {
  int item;
  Flags pieces;
  bool& given;
  /// What the close-up makes has been taken, so no holder is needed any more.
  const bool& finished;

  /// Gives the holder if it is due, and shows its pieces. For when its close-up has been closed,
  /// and for a resumed game, which may have been saved with the close-up open.
  void settle(GameBase& game) const;
};

}  // namespace nightlatch
