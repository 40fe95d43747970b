/*
 * Makes a glow by taking the alpha of a picture, blurring it with repeated box blurs and colouring
 * the result. Coverage carries the values between the steps, with a margin wide enough for the
 * blur to run out in.
 */
#include "platform/sdl/halo.h"

#include <algorithm>
#include <vector>

namespace nightlatch {
namespace {

/// How much of each pixel is covered, from 0 to 1.
struct Coverage {
  Coverage(int columns, int rows) : width(columns), height(rows), cells(columns * rows) {}

  float& at(int x, int y) { return cells[y * width + x]; }

  int width;
  int height;
  std::vector<float> cells;
};

Coverage coverageOf(const Image& picture, int marginX, int marginY) {
  const int width = picture.width();
  Coverage coverage(width + 2 * marginX, picture.height() + 2 * marginY);
  // Has to be settled first: without alpha the top byte of a pixel means nothing, and pixels()
  // throws for a packed image.
  if (picture.opaque()) {
    for (int y = 0; y < picture.height(); ++y) {
      std::fill_n(&coverage.at(marginX, marginY + y), width, 1.0f);
    }
    return coverage;
  }
  for (int i = 0; const std::uint32_t pixel : picture.pixels()) {
    coverage.at(marginX + i % width, marginY + i / width) = (pixel >> 24) / 255.0f;
    ++i;
  }
  return coverage;
}

/// Blurs along the rows and turns them into columns, so that a second call does the other way.
Coverage blurredAndTransposed(Coverage from, int radius) {
  Coverage to(from.height, from.width);
  for (int y = 0; y < from.height; ++y) {
    float sum = 0;
    // A sliding sum, so the cost does not grow with the radius squared or even with the radius
    // times the width. It starts before the row to fill the window. With radius 1, the row 0 0 3 0
    // 0 becomes 0 1 1 1 0; what lies outside counts as 0.
    for (int x = -radius; x < from.width; ++x) {
      if (x + radius < from.width) sum += from.at(x + radius, y);
      if (x > radius) sum -= from.at(x - radius - 1, y);
      if (x >= 0) to.at(y, x) = sum / (2 * radius + 1);
    }
  }
  return to;
}

std::uint32_t pixelOf(Colour colour, double alpha) {
  const auto channel = [&](int shift) {
    // Each channel is multiplied by alpha, as Image expects. The colour's own top byte is
    // overruled: 0xFF0000 at 0.5 gives 0x7F7F0000.
    return static_cast<std::uint32_t>(((0xFF000000 | colour) >> shift & 0xFF) * alpha) << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

Image haloOf(const Image& picture, const Glow& glow, int radiusX, int radiusY) {
  const int passes = static_cast<int>(glow.quality);
  // Each pass spreads the shape by one radius, so a radius of 3 in 2 passes needs 6 pixels on
  // every side.
  Coverage coverage = coverageOf(picture, radiusX * passes, radiusY * passes);
  for (int pass = 0; pass < passes; ++pass) {
    // Two transpositions cancel out, so the picture is upright again after each pass.
    coverage = blurredAndTransposed(blurredAndTransposed(std::move(coverage), radiusX), radiusY);
  }
  Image halo(coverage.width, coverage.height);
  halo.origin = {1.0 * radiusX * passes, 1.0 * radiusY * passes};
  std::ranges::transform(coverage.cells, halo.pixels().begin(), [&](float covered) {
    // A strength above 1 would otherwise overflow the channels.
    return pixelOf(glow.colour, std::clamp(covered * glow.strength, 0.0, 1.0));
  });
  return halo;
}

}  // namespace nightlatch
