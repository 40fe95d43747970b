#pragma once

#include <functional>
#include <string>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// How a piece of an object is dragged to its place.
struct Dragging {
  enum class Fit {
    /// The boxes of the children `ss` of piece and place overlap.
    HitBoxes,
    /// Their shapes do. Such a piece vanishes into its place.
    Pixels,
  };

  std::string piece;
  std::string place;
  Fit fit = Fit::HitBoxes;
  /// The share of its distance from the pointer that it makes up on each frame.
  double ease = 1;
  /// The piece goes home when it leaves the box of the markers `k1` to `k4`.
  bool fenced = false;
  Action lifted;
  /// Let go anywhere else. Leaving the fence is not a miss.
  Action missed;

  /// Its position now is its home, to which it returns unless it is let go on its place.
  void arm(Clip& holder, Action placed) const;
};

/// A piece that is dragged onto its place, whereupon its holder plays on.
struct DragPiece {
  Dragging dragging;
  bool& placed;
  Plays plays;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch
