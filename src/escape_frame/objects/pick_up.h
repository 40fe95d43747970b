#pragma once

#include <string>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// Gives an item once, on a press.
struct PickUp {
  int item;
  bool& taken;
  /// The child that is pressed; by default the object itself.
  std::string piece;
  /// After the item is on its way.
  Action then;
  /// What the object plays once the item is gone, if anything.
  Plays plays;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch
