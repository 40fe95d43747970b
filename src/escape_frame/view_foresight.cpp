#include "escape_frame/view_foresight.h"

#include <map>

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

/// Moves. Farther views would not fit among the decoded pictures anyway.
constexpr int kReach = 3;
constexpr int kFinalPageDistance = 1;

/// Where the buttons of a view lead, and its close-ups.
std::vector<std::string> nextTo(const View& view, const std::deque<View>& views) {
  std::vector<std::string> labels{view.left, view.right, view.back, view.down};
  for (const View& other : views) {
    if (other.down == view.label) labels.push_back(other.label);
  }
  return labels;
}

const View* named(const std::string& label, const std::deque<View>& views) {
  const auto found = std::ranges::find(views, label, &View::label);
  return found == views.end() ? nullptr : &*found;
}

}  // namespace

void foreseeAround(GameBase& game, const View& view) {
  const std::deque<View>& views = game.navigation().views();
  std::map<std::string, int> distances{{view.label, 0}};
  std::vector<const View*> ring{&view};
  for (int distance = 1; distance <= kReach && !ring.empty(); ++distance) {
    std::vector<const View*> next;
    for (const View* from : ring) {
      for (const std::string& label : nextTo(*from, views)) {
        const View* to = named(label, views);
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
