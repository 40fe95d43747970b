#pragma once

#include "escape_frame/view_navigation.h"

namespace nightlatch {

/// A view whose close-ups, all inside its child `dor`, are closed by a `Down_btn` of its own.
struct ViewWrapper {
  Duration closeDelay = 20ms;
  /// The full form forgets the open close-up at the click, and resets the button's look.
  bool fullForm = false;

  /// Returns the button, for the close-ups of `dor` to show and hide.
  Clip& arm(Clip& wrapper) const;
};

}  // namespace nightlatch
