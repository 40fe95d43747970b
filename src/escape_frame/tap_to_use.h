#pragma once

#include "escape_frame/game_base.h"

namespace nightlatch {

/// The form of the frame in which an item is selected by a press on its slot, and then tapped onto
/// its place.
class TapToUse : public GameBase {
 protected:
  using GameBase::GameBase;

  void pressSlot(int item) override;
  void refreshForm(Clip& view) override;
};

}  // namespace nightlatch
