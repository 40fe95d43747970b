#include "escape_frame/view_foresight.h"

#include <map>

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

/// Moves. Farther views would not fit among the decoded pictures anyway.
constexpr int kReach = 3;
constexpr int kFinalPageDistance = 1;

}  // namespace

void foreseeAround(GameBase& game, const View& view) {
  const std::deque<View>& views = game.navigation().views();
  std::map<std::string, int> distances{{view.label, 0}};
  std::vector<const View*> ring{&view};
  for (int distance = 1; distance <= kReach && !ring.empty(); ++distance) {
    std::vector<const View*> next;
    const auto reach = [&](const std::string& label) {
      if (label.empty() || distances.contains(label)) return;
      for (const View& other : views) {
        if (other.label != label) continue;
        distances[label] = distance;
        next.push_back(&other);
      }
    };
    for (const View* from : ring) {
      for (const std::string* label : {&from->left, &from->right, &from->back, &from->down}) {
        reach(*label);
      }
      for (const View& other : views) {
        if (other.down == from->label) reach(other.label);
      }
    }
    ring = std::move(next);
  }

  std::vector<Stage::Foreseen> frames;
  for (const auto& [label, distance] : distances) {
    if (distance > 0) frames.push_back({&game.symbol(), game.frameNumber(label), distance});
  }
  frames.push_back(
      {&game.symbol(), game.frameNumber(GameContract::kFinalPage), kFinalPageDistance});
  game.stage().foresee(game, std::move(frames));
}

}  // namespace nightlatch
