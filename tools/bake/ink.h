#pragma once

#include <optional>
#include <string>

#include "bake/raster.h"

namespace nightlatch::bake {

/// A rendering of part of the plane, on a pixel grid that has a corner at the origin.
struct Patch {
  Image image;
  /// Where the image lies on the grid.
  Point corner;
  double pixelsPerUnit = 1;

  /// From a box of the image's pixels to units.
  Rect toUnits(const Rect& pixels) const;
  /// The image's pixels that a box in units touches.
  Rect toPixels(const Rect& units) const;
  /// `pixels` is a box of the image's pixels.
  Patch cropped(const Rect& pixels) const;
};

struct Ink {
  Patch patch;
  bool opaque = false;
};

/// Renders all that `svg` paints within `sight`, blur and shadows included, and no more. A
/// backdrop, which hides the whole stage, is cut to the stage.
Ink renderInk(const std::string& svg, double pixelsPerUnit,
              const std::optional<Rect>& sight = std::nullopt);

}  // namespace nightlatch::bake
