#pragma once

#include <optional>
#include <vector>

#include "platform/time/scheduler.h"

namespace nightlatch {

enum class Easing { QuadraticOut, SineIn, Linear };

/// Numbers on their way to targets. Tweens run on time, not on frames.
class Tweens {
 public:
  struct Track {
    /// Belongs to the tween's owner.
    double* value;
    double target;
  };

  /// Replaces every running tween that moves one of the same values.
  void start(const Owner& owner, const std::vector<Track>& tracks, Time now, Duration duration,
             Easing easing, Action completion);
  /// Ends the tween that moves `value` where it stands. Its completion never comes.
  void cancel(const double* value);

  bool running() const { return nextDeadline().has_value(); }
  std::optional<Time> nextDeadline() const;
  /// Moves every value, and runs nothing.
  void advanceTo(Time now);
  /// Runs the completion of one tween that has arrived. False if none has.
  bool completeNext();

 private:
  struct Motion {
    double* value;
    double from;
    double to;
  };

  struct Tween {
    Owner::Token owner;
    std::vector<Motion> motions;
    Time start;
    Time end;
    Easing easing;
    Action completion;
    bool arrived = false;
  };

  void dropOrphans();

  std::vector<Tween> tweens_;
};

}  // namespace nightlatch
