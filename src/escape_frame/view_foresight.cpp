#include "escape_frame/view_foresight.h"

#include <map>

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

/// Moves. Farther views would not fit among the decoded pictures anyway.
constexpr int kReach = 3;
constexpr int kFinalPageDistance = 1;

/// Where the ways out of a view lead, open or not yet.
std::vector<std::string> nextTo(const View& view) {
  std::vector<std::string> labels;
  for (const Way& way : view.ways) labels.push_back(way.to);
  if (view.passOn.until != nullptr) labels.push_back(view.passOn.to);
  return labels;
}

}  // namespace

void foreseeAround(GameBase& game, const View& view) {
  const ViewNavigation& navigation = game.navigation();
  std::map<std::string, int> distances{{view.label, 0}};
  std::vector<const View*> ring{&view};
  for (int distance = 1; distance <= kReach && !ring.empty(); ++distance) {
    std::vector<const View*> next;
    for (const View* from : ring) {
      for (const std::string& label : nextTo(*from)) {
        const View* to = navigation.view(label);
        if (to != nullptr && distances.try_emplace(label, distance).second) next.push_back(to);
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
