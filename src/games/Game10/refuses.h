#pragma once

#include <string>
#include <vector>

#include "escape_frame/objects/view_object.h"

namespace nightlatch::game10 {

/// Plays `hint` when the place is tapped with none of these chosen. Stands before the step that
/// takes them, so that it looks before that step uses the item.
struct Refuses {
  std::string area;
  std::vector<int> items;
  std::string hint = "cc";

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game10
