#pragma once

#include "escape_frame/tap_to_use.h"
#include "games/Game3/MyVar3.h"

namespace nightlatch::game3 {

/// Black Cat Yard: three rooms in a row, each with five objects that open in place.
class Game3 : public TapToUse {
 public:
  explicit Game3(GameHost host);

 private:
  void onFirstView() override;

  void furnishGate(Clip& view);
  void furnishGateLocks(Clip& room);
  void furnishCauldronYard(Clip& view);
  void furnishCauldronYardCloseUps(Clip& room);
  void furnishPorch(Clip& view);
  void furnishPorchLocks(Clip& room);
  void addItemCloseUps();

  /// For a reward: its close-up stays open, but a game saved from now on does not reopen it.
  Action forgetCloseUp() {
    return [this] { vars.TopCount = 0; };
  }

  MyVar3& vars = recordAs<MyVar3>();
};

}  // namespace nightlatch::game3
