#pragma once

#include <string>

#include "platform/display/clip.h"

namespace nightlatch {

/// A clip whose close-ups are closed by a button of its own: a view whose close-ups all stand
/// inside its child `dor`, or a close-up with a hub inside it.
struct ViewWrapper {
  std::string button = "Down_btn";
  Duration closeDelay = 20ms;
  /// Otherwise a game saved during the delay opens the close-up again.
  bool forgetsAtClick = false;

  /// Returns the button, for the close-ups to show and hide.
  Clip& arm(Clip& wrapper) const;
};

}  // namespace nightlatch
