#pragma once

#include "escape_frame/game_base.h"

namespace nightlatch {

/// The first form of the frame. Items are selected and then tapped onto their place; a new one
/// zooms in the middle of the screen while the bar rewinds, and glides in from the side.
class FrameA : public GameBase {
 protected:
  using GameBase::GameBase;

  void flyIn(Clip& slot, Action landed) override;
  void flyInFurtherPiece(int item) override;
  void seatSlot(Clip& slot, Point marker) override;
  void pressSlot(int item) override;
};

}  // namespace nightlatch
