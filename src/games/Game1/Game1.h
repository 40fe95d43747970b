#pragma once

#include "escape_frame/tap_to_use.h"
#include "games/Game1/MyVar1.h"

namespace nightlatch::game1 {

/// The Watcher's Vault: three rooms of a tomb, in a row.
class Game1 : public TapToUse {
 public:
  explicit Game1(GameHost host);

 private:
  void furnishAntechamber(Clip& view);
  void furnishHall(Clip& view);
  void furnishVault(Clip& view);

  MyVar1& vars = recordAs<MyVar1>();
};

}  // namespace nightlatch::game1
