#pragma once

#include "escape_frame/objects/view_object.h"

namespace nightlatch::game10 {

/// The bow held large, with its arrow laid on: the string, drawn between the ends `t1` and `t2`
/// and the point `t3`, is pulled down with the arrow `n1` until the arrow's nock `dd` reaches the
/// mark `green`. Then the arrow flies, and the player follows it. The string is drawn on the child
/// `string`; how far it is drawn is never saved.
struct BowShot {
  bool& shot;
  /// When the arrow has flown.
  Action flown;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game10
