#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/time/owner.h"

namespace nightlatch {

using namespace std::chrono_literals;

using Duration = std::chrono::microseconds;
/// Since the app started.
using Time = Duration;
using Action = std::function<void()>;

/// Names a delay or an interval. Never reused, so cancelling a stale one is harmless.
enum class TimerId : std::uint32_t { None = 0 };

/// Delays and intervals on a clock that moves only when it is told to.
class Scheduler {
 public:
  Time now() const { return now_; }

  TimerId after(const Owner& owner, Duration delay, Action action);
  TimerId every(const Owner& owner, Duration period, Action action);
  void cancel(TimerId id);

  std::optional<Time> nextDeadline() const;
  void setNow(Time now) { now_ = now; }
  /// Runs the earliest timer that is due; of two due together, the one started first.
  /// False if none is due.
  bool runNextDue();

 private:
  struct Timer {
    TimerId id;
    Time due;
    std::optional<Duration> period;
    Owner::Token owner;
    Action action;
  };

  TimerId start(const Owner& owner, Duration delay, std::optional<Duration> period, Action action);
  void enqueue(Timer timer);

  Time now_{};
  std::uint32_t lastId_ = 0;
  /// Earliest first. There are only ever a handful.
  std::vector<Timer> timers_;
};

}  // namespace nightlatch
