#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/library.h"

namespace nightlatch::bake {

struct Key {
  enum class Ease { Linear, In, Out, Both, Step };

  int frame = 1;
  /// Offsets, factors and turn on top of the resting pose; its alpha replaces the resting one.
  Pose change;
  Ease ease = Ease::Linear;
};

/// "2: ; 9: rotate=-70 ease=out". Every key comes back with all its values. Throws BadValue.
std::vector<Key> parseKeys(std::string_view text, double restingAlpha);

/// None for a matrix that skews.
std::optional<Pose> poseOf(const Matrix& matrix);

/// Everything that decides where a clip stands on each frame.
struct Motion {
  /// In the timeline, with the alpha of the groups around the element.
  Pose rest;
  /// From the units of the element's parent, which offsets are given in, to the timeline's.
  Matrix parent;
  Point pivot;
  /// Never empty.
  std::vector<Key> keys;

  /// Sets the placement's poses, leaving out those that its ends hold anyway.
  void applyTo(Placement& placement) const;
};

}  // namespace nightlatch::bake
