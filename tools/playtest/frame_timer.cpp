/*
 * Hooks into a player's moments and sorts the time of each shown one into views or frames, noted
 * with the latest journal entry. A moment is shown, the next moves are foreseen and the clock is
 * read; only then does it wait for the work behind, which is timed apart, and start the clock for
 * the next moment. The window's sprites keep running totals of waits and readying time, so the
 * timer remembers its last reading of each and compares.
 */
#include "playtest/frame_timer.h"

#include <algorithm>
#include <utility>

namespace nightlatch::playtest {
namespace {

constexpr double kLargeArea = kStage.width * kStage.height / 3;

std::vector<const Picture*> largePicturesOn(Stage& stage) {
  std::vector<const Picture*> large;
  for (const DrawItem& item : drawList(stage.root(), stage.viewport())) {
    const auto* picture = std::get_if<const Picture*>(&item.what);
    if (picture != nullptr && (*picture)->bounds.width * (*picture)->bounds.height >= kLargeArea) {
      large.push_back(*picture);
    }
  }
  // By address, because viewChanged() compares two such lists with includes(), which needs both
  // sorted alike.
  std::ranges::sort(large);
  return large;
}

}  // namespace

void Timings::add(Milliseconds time, const std::string& place) {
  if (sorted_.empty() || time > sorted_.back()) placeOfWorst_ = place;
  sorted_.insert(std::ranges::upper_bound(sorted_, time), time);
}

Milliseconds Timings::percentile(int percent) const {
  // The rank is rounded up: of 250 timings the 99th percentile is the 248th, at index 247. With no
  // timings the index wraps round and at() throws.
  return sorted_.at((sorted_.size() * percent + 99) / 100 - 1);
}

FrameTimer::FrameTimer(Player& player, Window& window)
    : player_(player),
      window_(window),
      framesThatWaited_(window.renderer().sprites().framesThatWaited()),
      readiedFor_(window.renderer().sprites().timeReadyingAhead()) {
  player_.hooks.moment = [this] { showMoment(); };
}

void FrameTimer::showMoment() {
  const Milliseconds scripts = Clock::now() - start_;
  Stage& stage = player_.session().stage();
  const bool shown = window_.show(stage);
  const auto foreseeing = Clock::now();
  window_.prepareAhead(stage);
  const Milliseconds foresight = Clock::now() - foreseeing;
  const std::string place = player_.journal().empty() ? "" : player_.journal().back();
  const Sprites& sprites = window_.renderer().sprites();
  const bool waited =
      std::exchange(framesThatWaited_, sprites.framesThatWaited()) != sprites.framesThatWaited();
  // Asked even when nothing was shown, so that saves_ still gets the save; its time is kept only
  // with a shown frame.
  const bool savedNow = saved();
  if (shown) {
    const Milliseconds time = Clock::now() - start_;
    const bool view = viewChanged();
    // The app's first frame answers no tap, and has a budget of its own.
    if (std::exchange(started_, true)) {
      (view ? views_ : frames_).add(time, place);
      if (view) {
        const FrameCosts& costs = window_.renderer().costs();
        viewParts_.scripts.add(scripts, place);
        viewParts_.drawList.add(Milliseconds(costs.drawList), place);
        viewParts_.pictures.add(Milliseconds(costs.pictures), place);
        viewParts_.sprites.add(Milliseconds(costs.sprites), place);
        viewParts_.painting.add(Milliseconds(costs.painting), place);
        viewParts_.presenting.add(Milliseconds(costs.presenting), place);
        viewParts_.foresight.add(foresight, place);
        if (waited) viewsThatWaited_.push_back(place);
      }
      if (savedNow) saving_.add(time, place);
    }
  }
  const auto looking = Clock::now();
  window_.finishPreparing();
  player_.session().platform().assets.finishLoading();
  if (shown) {
    readying_.add(Clock::now() - looking, place);
    const auto work = sprites.timeReadyingAhead();
    readyingWork_.add(work - std::exchange(readiedFor_, work), place);
  }
  // Last of all, so that the waits above do not count towards the next moment.
  start_ = Clock::now();
}

bool FrameTimer::saved() {
  const GameBase* game = player_.session().hostedGame();
  if (game == nullptr) return false;
  const std::map<std::string, std::string>& files = player_.session().disk.files;
  const auto file = files.find(game->design().store + ".json");
  if (file == files.end() || (!saves_.empty() && saves_.back() == file->second)) return false;
  saves_.push_back(file->second);
  return true;
}

bool FrameTimer::viewChanged() {
  const auto before = std::exchange(largePictures_, largePicturesOn(player_.session().stage()));
  // Only a large picture that was not there before makes a view: going from A to A and B does,
  // going back to A alone does not.
  return !std::ranges::includes(before, largePictures_);
}

}  // namespace nightlatch::playtest
