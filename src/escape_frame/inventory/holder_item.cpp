#include "escape_frame/inventory/holder_item.h"

namespace nightlatch {

void HolderItem::settle(GameBase& game) const {
  if (anySet(pieces) && !given && !finished) {
    given = true;
    game.subtakeInv(item);
  }
  Clip& slot = game.bar().slot(item);
  for (int piece = 1; const bool placed : pieces) slot[numbered("f", piece++)].setVisible(placed);
}

}  // namespace nightlatch
