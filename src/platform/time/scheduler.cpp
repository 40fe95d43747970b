/*
 * Runs delays and intervals in order of due time as the caller moves the clock. Both come in
 * through `start`; `runNextDue` takes out the front timer, queues an interval again and then runs
 * the action, so a caller repeats it until it returns false.
 */
#include "platform/time/scheduler.h"

#include <algorithm>

namespace nightlatch {

TimerId Scheduler::after(const Owner& owner, Duration delay, Action action) {
  return start(owner, delay, std::nullopt, std::move(action));
}

TimerId Scheduler::every(const Owner& owner, Duration period, Action action) {
  return start(owner, period, period, std::move(action));
}

void Scheduler::cancel(TimerId id) {
  std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

std::optional<Time> Scheduler::nextDeadline() const {
  for (const Timer& timer : timers_) {
    if (!timer.owner.expired()) return timer.due;
  }
  return std::nullopt;
}

bool Scheduler::runNextDue() {
  std::erase_if(timers_, [](const Timer& timer) { return timer.owner.expired(); });
  if (timers_.empty() || timers_.front().due > now_) return false;

  Timer timer = std::move(timers_.front());
  timers_.erase(timers_.begin());
  // Copied, since `timer` is moved from below if it repeats.
  const Action action = timer.action;
  // Queued again first, so that the action can cancel its own interval.
  if (timer.period) {
    // Counted from the old due time, not from now: a 10 ms interval due at 10 and run at 25 is
    // next due at 20, so no beat is lost.
    timer.due += *timer.period;
    enqueue(std::move(timer));
  }
  action();
  return true;
}

TimerId Scheduler::start(const Owner& owner, Duration delay, std::optional<Duration> period,
                         Action action) {
  const TimerId id{++lastId_};
  enqueue({id, now_ + delay, period, owner.token(), std::move(action)});
  return id;
}

void Scheduler::enqueue(Timer timer) {
  const auto place = std::ranges::upper_bound(timers_, timer.due, {}, &Timer::due);
  timers_.insert(place, std::move(timer));
}

}  // namespace nightlatch
