#pragma once

#include <string>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// Gives an item once, on a press or, where it says so, on a click.
struct PickUp {
  int item;
  bool& taken;
  /// The child that is pressed; by default the object itself.
  std::string piece;
  /// After the item is on its way.
  Action then;
  /// What the object plays once the item is gone, if anything.
  Plays plays;
  Gesture gesture = Gesture::Press;

  void install(ViewObject& object) const;
};

/// A pick-up that gives its item on a click.
PickUp pickUpOnClick(int item, bool& taken, std::string piece = {}, Action then = {});

}  // namespace nightlatch
