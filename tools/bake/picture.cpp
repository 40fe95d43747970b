/*
 * Renders a drawing and describes the result: its bounds, its solid part, and a mask where that
 * part is not a plain box. Pictures also yield an encoded image, hit areas only the description.
 * recipeOf and bakePicture share svgOf and pixelsPerUnit, so the recipe covers the very text and
 * scale that are rendered.
 */
#include "bake/picture.h"

#include "bake/encode.h"
#include "bake/ink.h"
#include "bake/values.h"
#include "platform/display/baked_format.h"

namespace nightlatch::bake {
namespace {

constexpr double kPixelsPerUnit = 1.6;
// Not part of the recipe, so a new value needs a new picture edition in oven.cpp.
constexpr int kSolidAlpha = 128;
// Makes a hit area count by its shape, whatever its own fill, opacity or visibility.
constexpr const char* kFilledIn =
    "<style>*{fill:#000!important;fill-opacity:1!important;stroke-opacity:1!important;"
    "opacity:1!important;filter:none!important;mask:none!important;"
    "visibility:visible!important}</style>";

/// A hit area is rendered straight onto its mask's cells, so that whole units stay exact.
double pixelsPerUnit(const Drawing& drawing) {
  return drawing.hitArea ? std::max(1.0, drawing.density) : kPixelsPerUnit * drawing.density;
}

std::string svgOf(const Drawing& drawing) {
  return (drawing.hitArea ? kFilledIn : "") + drawing.markup.standalone();
}

/// A backdrop counts as opaque even with faint seams, and a frayed edge.
Image overBlack(Image image) {
  // Colours are premultiplied, so raising alpha to full equals laying the pixel over black:
  // 0x80400000 becomes 0xFF400000.
  for (std::uint32_t& pixel : image.pixels) pixel |= 0xFF000000;
  return image;
}

/// The pixel in the middle of each cell.
Image sampled(const Image& image, double pixelsPerCell) {
  Image cells(static_cast<int>(std::ceil(image.width / pixelsPerCell)),
              static_cast<int>(std::ceil(image.height / pixelsPerCell)));
  for (int y = 0; y < cells.height; ++y) {
    // With 16 rows and 10 cells, cell 0 reads row 0, cell 1 row 2 and cell 9 row 15, so the last
    // stays inside the image.
    const int row = (2 * y + 1) * image.height / (2 * cells.height);
    for (int x = 0; x < cells.width; ++x) {
      const int column = (2 * x + 1) * image.width / (2 * cells.width);
      cells.pixels[y * cells.width + x] = image.pixels[row * image.width + column];
    }
  }
  return cells;
}

/// The lengths of the runs of clear and set cells in turn, starting with clear ones.
std::vector<int> runsOf(const Image& cells) {
  std::vector<int> runs{0};
  for (const std::uint32_t cell : cells.pixels) {
    const bool set = (cell >> 24) >= kSolidAlpha;
    // An even number of runs means that the last one counts set cells. Set, set, clear gives 0, 2,
    // 1.
    if (set != (runs.size() % 2 == 0)) runs.push_back(0);
    ++runs.back();
  }
  return runs;
}

void describeMask(nlohmann::json& description, const Image& cells, const Rect& bounds) {
  const Rect solid = cells.ink(kSolidAlpha);
  if (solid.empty()) return;
  const Matrix toUnits{bounds.width / cells.width,   0,        0,
                       bounds.height / cells.height, bounds.x, bounds.y};
  description["solidBounds"] = toUnits.apply(solid);
  // A solid box of 4 by 3 cells has the runs 0, 12. solidBounds then says it all, and the mask is
  // left out.
  const bool full = runsOf(cells.cropped(solid)) ==
                    std::vector<int>{0, static_cast<int>(solid.width * solid.height)};
  if (full) return;
  description["mask"] = {{"width", cells.width}, {"height", cells.height}, {"runs", runsOf(cells)}};
}

}  // namespace

std::string recipeOf(const Drawing& drawing) {
  std::string sight;
  if (drawing.sight) {
    const Rect& box = *drawing.sight;
    sight = "within " + format(box.x) + ' ' + format(box.y) + ' ' + format(box.width) + ' ' +
            format(box.height) + ' ';
  }
  return format(pixelsPerUnit(drawing)) + sight + svgOf(drawing);
}

BakedPicture bakePicture(const Drawing& drawing) {
  const auto [patch, opaque] = renderInk(svgOf(drawing), pixelsPerUnit(drawing), drawing.sight);
  const Image& image = patch.image;
  BakedPicture baked{nlohmann::json::object(), {}};
  if (image.pixels.empty()) return baked;

  const Rect bounds = patch.toUnits({0, 0, 1.0 * image.width, 1.0 * image.height});
  baked.description["bounds"] = bounds;
  if (opaque) {
    baked.description["solidBounds"] = bounds;
  } else {
    // For a picture, a cell spans 1.6 pixels whatever the density, so a higher density gives a
    // finer mask.
    describeMask(baked.description, sampled(image, drawing.hitArea ? 1 : kPixelsPerUnit), bounds);
  }
  if (drawing.hitArea) return baked;

  baked.description["opaque"] = opaque;
  baked.file = encodeWebp(opaque ? overBlack(image) : image);
  return baked;
}

}  // namespace nightlatch::bake
