/*
 * Moves numbers toward their targets in two phases. `advanceTo` sets the values and marks the
 * tweens that have arrived; `completeNext` then removes one marked tween at a time and runs its
 * completion, which therefore finds the values already moved.
 */
#include "platform/time/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nightlatch {
namespace {

double ease(Easing easing, double t) {
  switch (easing) {
    case Easing::QuadraticOut:
      return t * (2 - t);
    case Easing::SineIn:
      return 1 - std::cos(t * std::numbers::pi / 2);
    case Easing::Linear:
      break;
  }
  return t;
}

}  // namespace

void Tweens::start(const Owner& owner, const std::vector<Track>& tracks, Time now,
                   Duration duration, Easing easing, Action completion) {
  Tween tween{owner.token(), {}, now, now + duration, easing, std::move(completion)};
  for (const Track& track : tracks) {
    // Drops the whole earlier tween, with its other values and its completion. The value stays
    // where it stands, and becomes `from` on the next line.
    cancel(track.value);
    tween.motions.push_back({track.value, *track.value, track.target});
  }
  tweens_.push_back(std::move(tween));
}

void Tweens::cancel(const double* value) {
  std::erase_if(tweens_, [value](const Tween& tween) {
    return std::ranges::find(tween.motions, value, &Motion::value) != tween.motions.end();
  });
}

std::optional<Time> Tweens::nextDeadline() const {
  std::optional<Time> earliest;
  for (const Tween& tween : tweens_) {
    if (!tween.owner.expired() && (!earliest || tween.end < *earliest)) earliest = tween.end;
  }
  return earliest;
}

void Tweens::advanceTo(Time now) {
  dropOrphans();
  for (Tween& tween : tweens_) {
    tween.arrived = now >= tween.end;
    // A tween of no length has arrived once its start is reached, so it skips the division. The `*
    // 1.0` keeps the fraction, which dividing whole microseconds would cut to 0.
    const double share =
        tween.arrived ? 1
                      : ease(tween.easing, (now - tween.start) * 1.0 / (tween.end - tween.start));
    for (const Motion& motion : tween.motions) {
      *motion.value = std::lerp(motion.from, motion.to, share);
    }
  }
}

bool Tweens::completeNext() {
  dropOrphans();
  const auto tween = std::ranges::find_if(tweens_, &Tween::arrived);
  if (tween == tweens_.end()) return false;
  // Moved out and erased first, since the completion may start or cancel tweens and so shift the
  // vector.
  const Action completion = std::move(tween->completion);
  tweens_.erase(tween);
  if (completion) completion();
  return true;
}

void Tweens::dropOrphans() {
  std::erase_if(tweens_, [](const Tween& tween) { return tween.owner.expired(); });
}

}  // namespace nightlatch
