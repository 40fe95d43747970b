#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace nightlatch::bake {

/// Premultiplied 0xAARRGGBB, row after row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Image() = default;
  Image(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  int alphaAt(int x, int y) const { return static_cast<int>(pixels[y * width + x] >> 24); }
  /// The box, in pixels, around those with at least this alpha.
  Rect ink(int leastAlpha) const;
  /// `box` is in whole pixels, within the image.
  Image cropped(const Rect& box) const;
  void paste(const Image& other, int x, int y);
};

/// Renders the contents of an `<svg>`, with `view` mapping its units to pixels.
Image rasterise(const std::string& svg, const Matrix& view, int width, int height);

/// The box around the shapes, without rendering them. Filters and clip paths do not count.
Rect measure(const std::string& svg);

}  // namespace nightlatch::bake
