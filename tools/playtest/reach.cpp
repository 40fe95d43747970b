/*
 * Finds where a clip can be touched by asking the stage's pointer what it would hit at given
 * points. The middle of the clip's box is tried first, then a grid of cells over the part of the
 * box that is on the stage. The same grid gives the size of the area that takes taps.
 */
#include "playtest/reach.h"

#include <vector>

#include "platform/display/stage.h"

namespace nightlatch::playtest {
namespace {

/// A clip's box is probed in so many rows and columns.
constexpr int kGrid = 24;

// One hidden, disabled or locked ancestor is enough to shut the clip off.
bool takesInput(const Clip& clip) {
  return clip.visible() && clip.inputEnabled() && !clip.inputLocked() &&
         (clip.parent() == nullptr || takesInput(*clip.parent()));
}

Rect boxOnStage(const Clip& clip) { return clip.stageBounds().intersection(kStage); }

/// The cells of the grid whose middles reach the clip.
std::vector<Rect> reachedCells(const Clip& clip) {
  const Rect box = boxOnStage(clip);
  if (box.empty()) return {};
  const double width = box.width / kGrid;
  const double height = box.height / kGrid;
  std::vector<Rect> cells;
  for (int row = 0; row < kGrid; ++row) {
    for (int column = 0; column < kGrid; ++column) {
      const Rect cell{box.x + column * width, box.y + row * height, width, height};
      if (reaches(cell.centre(), clip)) cells.push_back(cell);
    }
  }
  return cells;
}

}  // namespace

bool reaches(Point point, const Clip& clip) {
  const Clip* target = kStage.contains(point) ? clip.stage().pointer().targetAt(point) : nullptr;
  return target != nullptr && clip.holds(*target);
}

std::optional<Point> pointOn(const Clip& clip) {
  if (!takesInput(clip)) return std::nullopt;
  const Point middle = boxOnStage(clip).centre();
  if (reaches(middle, clip)) return middle;

  const std::vector<Rect> cells = reachedCells(clip);
  // ranges::min must not be given an empty range.
  if (cells.empty()) return std::nullopt;
  const auto distance = [middle](const Rect& cell) {
    const Point way = cell.centre() - middle;
    return std::hypot(way.x, way.y);
  };
  return std::ranges::min(cells, {}, distance).centre();
}

bool HitArea::atLeast(double side) const {
  constexpr double kRounding = 0.5;
  constexpr double kLeastFill = 0.7;
  // For a side of 44 the surface must be at least 0.7 * 1936, about 1355. A circle of that width
  // has about 1520 and passes; a thin diagonal strip has the same box but too little surface.
  return std::min(box.width, box.height) + kRounding >= side && surface >= kLeastFill * side * side;
}

HitArea hitAreaOf(const Clip& clip) {
  HitArea area;
  // A cell counts whole if its middle reaches the clip, so the surface is an estimate in steps of
  // 1/576 of the box.
  for (const Rect& cell : reachedCells(clip)) {
    area.box = area.box.united(cell);
    area.surface += cell.width * cell.height;
  }
  return area;
}

}  // namespace nightlatch::playtest
