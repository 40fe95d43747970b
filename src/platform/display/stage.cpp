/*
 * Drives the clock and wraps all activity in events. Time moves from one deadline to the next,
 * each handled as its own event. When the outermost event ends, new clips start, deferred actions
 * and then watchers run, and removed clips are destroyed last.
 */
#include "platform/display/stage.h"

#include <algorithm>
#include <utility>

namespace nightlatch {

Stage::Stage() : root_(std::make_unique<Clip>(*this, blank_)) {}

void Stage::advanceTo(Time time) {
  for (auto next = nextDeadline(); next && *next <= time; next = nextDeadline()) {
    // An overdue deadline must not turn the clock back. Going from 0 to 20 with deadlines at 10
    // and 30 stops at 10, then ends at 20.
    scheduler_.setNow(std::max(*next, now()));
    tweens_.advanceTo(now());
    // One completion or one timer for each event, tweens first; the loop then asks afresh, as
    // handlers may add deadlines.
    runEvent([this] { tweens_.completeNext() || scheduler_.runNextDue(); });
  }
  scheduler_.setNow(std::max(time, now()));
  tweens_.advanceTo(now());
}

std::optional<Time> Stage::nextDeadline() const {
  const std::optional<Time> timer = scheduler_.nextDeadline();
  const std::optional<Time> tween = tweens_.nextDeadline();
  // An empty optional compares as less than any time, so the minimum is right only when both are
  // set.
  if (timer && tween) return std::min(timer, tween);
  return timer ? timer : tween;
}

void Stage::runEvent(const Action& event) {
  // An exception leaves the depth raised: nothing deferred, a save least of all, runs after it.
  ++eventDepth_;
  event();
  // The depth stays at 1 while finishing, so events started from there nest and leave their work
  // to the loops already running.
  if (eventDepth_ == 1) finishEvent();
  --eventDepth_;
}

void Stage::foresee(const Clip& from, std::vector<Foreseen> frames) {
  foreseen_ = std::move(frames);
  foreseeing_ = &from;
  foreseeingLife_ = from.token();
  foreseeingFrame_ = from.frame();
  ++foresights_;
}

void Stage::foreseeToo(std::vector<Foreseen> frames) {
  const Clip* from = foreseeing();
  if (from == nullptr) return;
  // Put again, as the book opened again over the same view, a frame goes first and once.
  for (const Foreseen& before : foreseen_) {
    const bool again = std::ranges::any_of(frames, [&before](const Foreseen& frame) {
      return frame.timeline == before.timeline && frame.frame == before.frame;
    });
    if (!again) frames.push_back(before);
  }
  foresee(*from, std::move(frames));
}

const Clip* Stage::foreseeing() const {
  // The token is tested first, since the pointer may dangle once the clip is gone.
  if (foreseeingLife_.expired() || foreseeing_->frame() != foreseeingFrame_) return nullptr;
  return foreseeing_;
}

void Stage::afterEvent(const Owner& owner, Action action) {
  // Outside any event this is the outermost one, so the action runs before the call returns.
  runEvent([&] { deferred_.push_back({owner.token(), std::move(action)}); });
}

void Stage::afterEveryEvent(const Owner& owner, Action action) {
  watchers_.push_back({owner.token(), std::move(action)});
}

void Stage::finishEvent() {
  const auto settle = [this] {
    while (newClips_ || !deferred_.empty()) {
      if (std::exchange(newClips_, false)) startNewClips(*root_);
      // The list is swapped out, so actions added meanwhile wait for the next pass, after any new
      // clips have started.
      for (const Deferred& deferred : std::exchange(deferred_, {})) {
        if (!deferred.owner.expired()) deferred.action();
      }
    }
  };
  settle();
  std::erase_if(watchers_, [](const Deferred& watcher) { return watcher.owner.expired(); });
  // A watcher may add one, or end its own owner.
  for (std::size_t i = 0; i < watchers_.size(); ++i) {
    // A copy, because adding a watcher may move the vector's elements while this one runs.
    const Deferred watcher = watchers_[i];
    if (!watcher.owner.expired()) watcher.action();
  }
  settle();
  removed_.clear();
}

void Stage::startNewClips(Clip& clip) {
  clip.startChildren();
  // The size is read anew each time, as a clip's first script may add children.
  for (std::size_t i = 0; i < clip.children_.size(); ++i) startNewClips(*clip.children_[i]);
}

}  // namespace nightlatch
