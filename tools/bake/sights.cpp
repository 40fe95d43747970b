/*
 * Walks a game's timelines from the stage down, multiplying placements on the way, and maps the
 * stage back into each drawing's units. An empty matrix means that a clip may move, and all it
 * holds inherits that. Drawings are known by address, so they must still exist when of is asked.
 */
#include "bake/sights.h"

namespace nightlatch::bake {
namespace {

constexpr const char* kRoom = "view";

bool staysPut(const Placement& placement, bool inGame) {
  // The room is excepted only directly in the game's timeline; deeper down, a clip of that name is
  // loose like other named ones.
  if (!placement.name.empty() && !(inGame && placement.name == kRoom)) return false;
  const Matrix rest = placement.poses.front().matrix();
  return std::ranges::all_of(placement.poses,
                             [&rest](const Pose& pose) { return pose.matrix() == rest; });
}

}  // namespace

Sights::Sights(const Timeline& game) { visit(game, Matrix{}, true); }

std::optional<Rect> Sights::of(const Drawing& drawing) const {
  const auto found = sights_.find(&drawing);
  if (drawing.hitArea || found == sights_.end()) return std::nullopt;
  return found->second;
}

void Sights::visit(const Timeline& timeline, const std::optional<Matrix>& toStage, bool isGame) {
  // Whatever lies inside a loose clip is loose wherever else it stands, so once is enough.
  if (!toStage && !loose_.insert(&timeline).second) return;
  for (const Child& child : timeline.children) {
    std::optional<Matrix> inner;
    if (toStage && staysPut(child.placement, isGame)) {
      inner = *toStage * child.placement.poses.front().matrix();
    }
    if (const auto* drawing = std::get_if<Drawing>(&child.content)) {
      see(*drawing, inner);
    } else if (const auto* nested = std::get_if<std::shared_ptr<const Timeline>>(&child.content)) {
      visit(**nested, inner, false);
    }
  }
}

void Sights::see(const Drawing& drawing, const std::optional<Matrix>& toStage) {
  const std::optional<Matrix> fromStage = toStage ? toStage->inverse() : std::nullopt;
  const auto [entry, isNew] = sights_.try_emplace(&drawing);
  std::optional<Rect>& sight = entry->second;
  // Once none, a sight stays none, whatever placements follow. Fixed ones add up: a drawing placed
  // at x 0 and x 100 is seen from -100 to the stage's width.
  if (!fromStage) {
    sight.reset();
  } else if (isNew) {
    sight = fromStage->apply(kStage);
  } else if (sight) {
    sight = sight->united(fromStage->apply(kStage));
  }
}

}  // namespace nightlatch::bake
