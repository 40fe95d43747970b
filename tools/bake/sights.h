#pragma once

#include <map>
#include <optional>
#include <set>

#include "bake/timeline.h"

namespace nightlatch::bake {

/// What of each picture of a game can ever be seen. A game's timeline stands at the stage's
/// origin. A clip that code can reach by name may be moved there, and so may one that the art
/// moves, scales or turns: what they hold can be seen anywhere. Only the room, `view`, which code
/// shows but never moves, is taken to stay where the art puts it.
class Sights {
 public:
  Sights() = default;
  explicit Sights(const Timeline& game);

  /// In the drawing's units. None where it may move, or for a hit area, which is never decoded.
  std::optional<Rect> of(const Drawing& drawing) const;

 private:
  void visit(const Timeline& timeline, const std::optional<Matrix>& toStage, bool isGame);
  void see(const Drawing& drawing, const std::optional<Matrix>& toStage);

  /// None for a drawing that may move.
  std::map<const Drawing*, std::optional<Rect>> sights_;
  std::set<const Timeline*> loose_;
};

}  // namespace nightlatch::bake
