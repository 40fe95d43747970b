#pragma once

#include "platform/display/clip.h"

namespace nightlatch {

/// A view whose close-ups, all inside its child `dor`, are closed by a `Down_btn` of its own.
struct ViewWrapper {
  Duration closeDelay = 20ms;
  /// Otherwise a game saved during the delay opens the close-up again.
  bool forgetsAtClick = false;

  /// Returns the button, for the close-ups of `dor` to show and hide.
  Clip& arm(Clip& wrapper) const;
};

}  // namespace nightlatch
