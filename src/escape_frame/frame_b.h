#pragma once

#include "escape_frame/game_base.h"

namespace nightlatch {

/// The second form of the frame. Items are selected and then tapped onto their place; a new one
/// flies from the finger to the middle of the screen, and rises into the bar from below.
class FrameB : public GameBase {
 protected:
  /// How a flight ends.
  struct Landing {
    /// Where the bar's `content` rests.
    double contentY = 0;
    /// Before the bar is laid out.
    Duration pause = 0ms;
  };

  FrameB(GameHost host, GameDesign design, std::unique_ptr<GameRecord> record, Landing landing)
      : GameBase(std::move(host), std::move(design), std::move(record)), landing_(landing) {}

  void flyIn(Clip& slot, Action landed) override;
  void seatSlot(Clip& slot, Point marker) override;
  void pressSlot(int item) override;
  void refreshForm(Clip& view) override;

 private:
  Landing landing_;
};

}  // namespace nightlatch
