#include "bake/ink.h"

#include <cstdlib>

namespace nightlatch::bake {
namespace {

/// The largest texture that every device takes. Anything larger is baked coarser.
constexpr double kLongestSide = 4096;
constexpr double kProbeSide = 200;
constexpr double kClipProbeSide = 1000;
constexpr int kProbeAttempts = 4;
/// Filters at the stage's edge draw on this much beyond it.
constexpr double kBackdropMargin = 12;
/// A roughened edge may fray this far into a backdrop.
constexpr double kFrayedEdge = 6;
/// Where two shapes meet, their smoothed edges add up to no less than this.
constexpr int kSeamAlpha = 160;

Rect grown(const Rect& box, double margin) {
  return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

double longerSide(const Rect& box) { return std::max(box.width, box.height); }

bool holds(const Rect& outer, const Rect& inner) {
  return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.bottom()});
}

Rect onGrid(const Rect& box, double scale) {
  constexpr double kSlack = 1e-6;
  return Rect::between(
      {std::floor(box.x * scale + kSlack), std::floor(box.y * scale + kSlack)},
      {std::ceil(box.right() * scale - kSlack), std::ceil(box.bottom() * scale - kSlack)});
}

Patch render(const std::string& svg, const Rect& box, double scale) {
  const Rect grid = onGrid(box, scale);
  return {rasterise(svg, {scale, 0, 0, scale, -grid.x, -grid.y}, static_cast<int>(grid.width),
                    static_cast<int>(grid.height)),
          {grid.x, grid.y},
          scale};
}

/// With room for what a coarse rendering misses.
Rect inkOf(const Patch& probe) {
  const Rect ink = probe.image.ink(1);
  return ink.empty() ? ink : probe.toUnits(grown(ink, 2));
}

/// The box around the shapes before any filter.
Rect shapeBounds(const std::string& svg) {
  const Rect box = measure(svg);
  if (box.empty()) return {};
  // A small piece clipped out of a large drawing should not cost as much as the whole.
  if (svg.find("clip-path") == std::string::npos) return grown(box, 1);
  const double scale = std::min(2.0, kClipProbeSide / longerSide(box));
  return inkOf(render("<style>*{filter:none}</style>" + svg, grown(box, 1), scale));
}

/// A shadow may land clear of its shape, where no ink would lead the search to it.
double longestOffset(const std::string& svg) {
  double longest = 0;
  for (const std::string_view name : {" dx=\"", " dy=\""}) {
    for (auto at = svg.find(name); at != std::string::npos; at = svg.find(name, at + 1)) {
      longest = std::max(longest, std::abs(std::strtod(&svg[at + name.size()], nullptr)));
    }
  }
  return longest;
}

/// How far paint beyond the edge of a cut can reach into it through a blur or a shadow.
double reachOfFilters(const std::string& svg) {
  constexpr std::string_view kBlur = " stdDeviation=\"";
  double widest = 0;
  for (auto at = svg.find(kBlur); at != std::string::npos; at = svg.find(kBlur, at + 1)) {
    widest = std::max(widest, std::abs(std::strtod(&svg[at + kBlur.size()], nullptr)));
  }
  return kBackdropMargin + 3 * widest + longestOffset(svg);
}

/// How far filters spread paint is found by looking: coarsely, and wider until it all fits.
Rect filteredBounds(const std::string& svg, const Rect& shapes) {
  Rect ink;
  double margin = 24 + longerSide(shapes) / 8 + longestOffset(svg);
  for (int attempt = 0; attempt < kProbeAttempts; ++attempt, margin *= 3) {
    const Rect searched = grown(shapes, margin);
    ink = inkOf(render(svg, searched, std::min(1.0, kProbeSide / longerSide(searched))));
    if (ink.empty() || holds(searched, ink)) break;
  }
  return shapes.united(ink);
}

double meanAlpha(const Image& image) {
  double sum = 0;
  for (const std::uint32_t pixel : image.pixels) sum += pixel >> 24;
  return sum / 255 / static_cast<double>(image.pixels.size());
}

bool isAtLeast(const Image& image, int alpha) {
  return std::ranges::all_of(image.pixels, [alpha](std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24) >= alpha;
  });
}

std::optional<Patch> renderBackdrop(const std::string& svg, const Rect& shapes, double scale) {
  if (!holds(shapes, kStage) || longerSide(kStage) * scale > kLongestSide) return std::nullopt;
  if (meanAlpha(render(svg, kStage, kProbeSide / kStage.width).image) < 0.97) return std::nullopt;
  const Patch wide = render(svg, grown(kStage, kBackdropMargin), scale);
  const Patch stage = wide.cropped(wide.toPixels(kStage));
  const Image middle = stage.image.cropped(stage.toPixels(grown(kStage, -kFrayedEdge)));
  if (meanAlpha(stage.image) < 0.99 || !isAtLeast(middle, kSeamAlpha)) return std::nullopt;
  return stage;
}

}  // namespace

Rect Patch::toUnits(const Rect& pixels) const {
  return {(corner.x + pixels.x) / pixelsPerUnit, (corner.y + pixels.y) / pixelsPerUnit,
          pixels.width / pixelsPerUnit, pixels.height / pixelsPerUnit};
}

Rect Patch::toPixels(const Rect& units) const {
  const Rect grid = onGrid(units, pixelsPerUnit);
  return {grid.x - corner.x, grid.y - corner.y, grid.width, grid.height};
}

Patch Patch::cropped(const Rect& pixels) const {
  return {image.cropped(pixels), corner + Point{pixels.x, pixels.y}, pixelsPerUnit};
}

Ink renderInk(const std::string& svg, double pixelsPerUnit, const std::optional<Rect>& sight) {
  Rect box = shapeBounds(svg);
  if (box.empty()) return {};
  if (auto backdrop = renderBackdrop(svg, box, pixelsPerUnit)) return {std::move(*backdrop), true};
  if (svg.find("<filter") != std::string::npos) box = filteredBounds(svg, box);
  const Rect shown = sight ? box.intersection(*sight) : box;
  if (shown.empty()) return {};
  // Paint just past a cut still blurs into what is kept, so that is rendered too.
  const Rect rendered = shown == box ? box : grown(shown, reachOfFilters(svg)).intersection(box);
  const Patch wide =
      render(svg, rendered, std::min(pixelsPerUnit, (kLongestSide - 2) / longerSide(rendered)));
  const Patch kept = shown == box ? wide : wide.cropped(wide.toPixels(shown));
  Patch patch = kept.cropped(kept.image.ink(1));
  const bool opaque = !patch.image.pixels.empty() && isAtLeast(patch.image, 255);
  return {std::move(patch), opaque};
}

}  // namespace nightlatch::bake
