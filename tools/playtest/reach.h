#pragma once

// Where a finger can get at a clip, found by asking the pointer.

#include <optional>

#include "platform/display/clip.h"

namespace nightlatch::playtest {

/// Whether a press at this point of the stage reaches the clip, or something inside it.
bool reaches(Point point, const Clip& clip);

/// A point that reaches the clip, as near its middle as can be. None if it is hidden, locked,
/// covered or off the stage.
std::optional<Point> pointOn(const Clip& clip);

/// The part of a clip that takes taps.
struct HitArea {
  Rect box;
  /// In square stage units.
  double surface = 0;

  /// A round area of that width will do; a thin slanted one will not.
  bool atLeast(double side) const;
};

HitArea hitAreaOf(const Clip& clip);

}  // namespace nightlatch::playtest
