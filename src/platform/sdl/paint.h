#pragma once

#include <memory>

#include "platform/sdl/image.h"

namespace nightlatch {

/// An image on its way onto another, the target.
struct Sprite {
  std::shared_ptr<const Image> image;
  /// From the image's pixels to the target's.
  Matrix toTarget;
  double alpha = 1;
};

/// With each edge moved to the nearest line between pixels.
Rect snapped(const Rect& rect);

/// The whole pixels of the target that painting it may touch.
Rect reach(const Sprite& sprite);

/// Lays the sprite over the part `within` of the target, which is in whole pixels.
void paint(Image& target, const Sprite& sprite, const Rect& within);

/// Half as wide and high, each pixel the mean of four.
Image halved(std::shared_ptr<const Image> image);

}  // namespace nightlatch
