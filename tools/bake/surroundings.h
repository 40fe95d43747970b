#pragma once

#include <vector>

#include "bake/frames.h"
#include "bake/painter.h"

namespace nightlatch::bake {

/// What the groups around an element pass to it, once they have been dissolved into a timeline.
struct Surroundings {
  struct Effect {
    /// From the units of the element that has the effect to the timeline's.
    Matrix space;
    Paint attributes;
  };

  /// To the timeline's units.
  Matrix matrix;
  double alpha = 1;
  double density = 1;
  Spans spans{{1, kOpenEnd}};
  bool passThrough = false;
  bool hidden = false;
  bool hitArea = false;
  Paint paint;
  /// Outermost first.
  std::vector<Effect> effects;

  /// What `element` in turn passes on, apart from its frames and opacity.
  Surroundings inside(const Element& element, Mistakes& mistakes) const;
  /// The start of a timeline whose origin and units are the present ones.
  Surroundings asTimeline() const;
  /// `content`, from `file`, as it looks here.
  Markup dress(const Markup& content, const SourceFile& file, Painter& painter) const;
};

}  // namespace nightlatch::bake
