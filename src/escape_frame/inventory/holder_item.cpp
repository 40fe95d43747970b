/*
 * Hands out a close-up's holder item once, after its first piece is placed.
 */
#include "escape_frame/inventory/holder_item.h"

namespace nightlatch {

void HolderItem::settle(GameBase& game) const {
  if (anySet(pieces) && !given && !finished) {
    given = true;
    game.subtakeInv(item);
  }
}

}  // namespace nightlatch
