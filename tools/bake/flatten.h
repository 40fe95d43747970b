#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/timeline.h"

namespace nightlatch::bake {

/// One frame of a timeline as plain SVG.
struct Still {
  struct HitArea {
    /// Of the nearest clip that has one.
    std::string name;
    Markup shape;
  };

  Markup paint;
  std::vector<HitArea> hitAreas;
};

/// The frame or label to show of nested clips, by instance name.
using FrameChoices = std::map<std::string, std::string>;

/// `frame` is a number or a label. Nested clips that are not chosen show the frame they come to
/// rest on, or nothing if they start hidden. Throws BadValue for a frame that is not there.
Still flatten(const Timeline& timeline, const std::string& frame, const FrameChoices& choices = {});

}  // namespace nightlatch::bake
