#include "escape_frame/view_foresight.h"

#include <set>

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

/// Moves. Farther views would not fit among the decoded pictures anyway.
constexpr int kReach = 3;
constexpr int kFinalPageDistance = 1;
constexpr int kItemTakenDistance = 2;

/// Where the ways out of a view lead, open or not yet, likeliest first: where it passes the player
/// on, then its buttons, which lead back and to the rooms next door, then its hotspots.
std::vector<std::string> nextTo(const View& view) {
  std::vector<std::string> labels;
  if (view.passOn.until != nullptr || view.passOn.once != nullptr) {
    labels.push_back(view.passOn.to);
  }
  for (const Way::By by : {Way::By::Button, Way::By::Hotspot}) {
    for (const Way& way : view.ways) {
      if (way.by == by) labels.push_back(way.to);
    }
  }
  return labels;
}

/// What the items bring: a press on the slot of an item held opens its window, or its close-up,
/// and an item taken here flies to the bar as it shows in `called`, and brings its own a move
/// later. Frames of the game's timeline already `found` are left out.
void foreseeItems(GameBase& game, std::set<std::string>& found,
                  std::vector<Stage::Foreseen>& frames) {
  std::set<int> foundCloseUps;
  const bool closeUps = game.find("panel") != nullptr;
  for (const bool heldOrNot : {false, true}) {
    const int distance = heldOrNot ? kItemTakenDistance : 1;
    for (const std::string& label : game.itemWindows().openable(heldOrNot)) {
      if (found.insert(label).second) {
        frames.push_back({&game.symbol(), game.frameNumber(label), distance});
      }
    }
    for (const int frame :
         closeUps ? game.itemCloseUps().openable(heldOrNot) : std::vector<int>{}) {
      if (foundCloseUps.insert(frame).second) {
        frames.push_back({&game.itemCloseUps().panelSymbol(), frame, distance});
      }
    }
  }
  if (const Clip* called = game.find("called"); called != nullptr) {
    for (int item = 1; item <= called->symbol().frameCount; ++item) {
      if (!game.bar().holds(item)) frames.push_back({&called->symbol(), item, kItemTakenDistance});
    }
  }
}

}  // namespace

void foreseeAround(GameBase& game, const View& view) {
  const ViewNavigation& navigation = game.navigation();
  // Nearest first, and of views as near, in the order they were found.
  std::vector<Stage::Foreseen> frames;
  std::set<std::string> found{view.label};
  std::vector<const View*> ring{&view};
  for (int distance = 1; distance <= kReach && !ring.empty(); ++distance) {
    std::vector<const View*> next;
    for (const View* from : ring) {
      for (const std::string& label : nextTo(*from)) {
        const View* to = navigation.view(label);
        if (to == nullptr || !found.insert(label).second) continue;
        next.push_back(to);
        frames.push_back({&game.symbol(), game.frameNumber(label), distance});
      }
    }
    ring = std::move(next);
  }
  foreseeItems(game, found, frames);
  // Where the view holds the exit, the way to the final page is readied before anything else.
  const Stage::Foreseen finalPage{&game.symbol(), game.frameNumber(GameContract::kFinalPage),
                                  kFinalPageDistance};
  if (game.wayToTheEnd().empty()) {
    frames.push_back(finalPage);
  } else {
    frames.insert(frames.begin(), finalPage);
    frames.insert(frames.begin(), game.wayToTheEnd().begin(), game.wayToTheEnd().end());
  }
  game.stage().foresee(game, std::move(frames));
}

}  // namespace nightlatch
