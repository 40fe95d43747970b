#pragma once

#include "escape_frame/objects/view_object.h"

namespace nightlatch::game1 {

/// Dials `d1`, `d2` ... of a lock, which stand on its frame `frame` and stay on their last frame
/// once there: pressed then, the dial shakes against its stop instead of doing nothing.
struct StoppingDials {
  int count;
  int frame = 2;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game1
