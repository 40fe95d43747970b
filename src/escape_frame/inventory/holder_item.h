#pragma once

#include "escape_frame/game_base.h"

namespace nightlatch {

/// An item that stands for a close-up with some of its pieces placed, and is the way back into it.
/// Its close-up shows the pieces on its slot.
struct HolderItem {
  int item;
  Flags pieces;
  bool& given;
  /// What the close-up makes has been taken, so no holder is needed any more.
  const bool& finished;

  /// Gives the holder if it is due. For when its close-up has been closed,
  /// and for a resumed game, which may have been saved with the close-up open.
  void settle(GameBase& game) const;
};

}  // namespace nightlatch
