/*
 * Finds the clip under a point and tells whether two clips overlap. Taps and shape tests share one
 * recursive search, which maps the point into each child's own units on the way down; its purpose
 * decides whether clips closed to input count.
 */
#include "platform/display/hit_test.h"

namespace nightlatch {
namespace {

enum class Purpose { Tap, Overlap };

/// The topmost leaf that covers `point`, which is in `clip`'s own units.
template <class ClipType>
ClipType* leafAt(ClipType& clip, Point point, Purpose purpose) {
  const Symbol& symbol = clip.symbol();
  if (symbol.mask && !symbol.mask->contains(point)) return nullptr;
  // Later children lie on top, so the search runs backwards and the first hit wins. The clip's own
  // picture is tried last, as if beneath them.
  for (std::size_t depth = clip.children().size(); depth-- > 0;) {
    const auto& child = clip.children()[depth];
    if (!child->visible() || child->passThrough()) continue;
    if (purpose == Purpose::Tap && !child->inputEnabled()) continue;
    const std::optional<Matrix> inward = child->pose().matrix().inverse();
    if (!inward) continue;
    if (ClipType* leaf = leafAt<ClipType>(*child, inward->apply(point), purpose)) return leaf;
  }
  return symbol.picture && symbol.picture->covers(point) ? &clip : nullptr;
}

}  // namespace

Clip* clipAt(Clip& root, Point point) {
  Clip* clip = leafAt(root, root.fromStage(point), Purpose::Tap);
  while (clip != nullptr && clip != &root && clip->name().empty()) clip = clip->parent();
  return clip;
}

bool boxesOverlap(const Clip& a, const Clip& b) {
  return !a.stageBounds().intersection(b.stageBounds()).empty();
}

bool shapesOverlap(const Clip& a, const Clip& b) {
  const Rect shared = a.stageBounds().intersection(b.stageBounds());
  const std::optional<Matrix> intoA = a.toStage().inverse();
  const std::optional<Matrix> intoB = b.toStage().inverse();
  if (shared.empty() || !intoA || !intoB) return false;

  // Samples the middle of each unit cell: a shared box 3 wide and 2 high takes at most six tests,
  // at 0.5, 1.5 and 2.5 across.
  for (int row = 0; row < shared.height; ++row) {
    for (int column = 0; column < shared.width; ++column) {
      const Point point{shared.x + column + 0.5, shared.y + row + 0.5};
      if (leafAt(a, intoA->apply(point), Purpose::Overlap) != nullptr &&
          leafAt(b, intoB->apply(point), Purpose::Overlap) != nullptr) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace nightlatch
