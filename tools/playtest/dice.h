#pragma once

#include <cstdint>
#include <random>

#include "platform/display/geometry.h"
#include "platform/time/scheduler.h"

namespace nightlatch::playtest {

/// Chance that falls alike on every machine, which the standard distributions do not promise.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  /// From 0 up to, but not including, 1.
  double fraction() { return static_cast<double>(engine_()) / (std::mt19937::max() + 1.0); }
  bool chance(double probability) { return fraction() < probability; }
  int below(std::size_t limit) { return static_cast<int>(fraction() * static_cast<double>(limit)); }
  Duration upTo(Duration longest) { return Duration(below(longest.count())); }
  Point within(const Rect& box) {
    return {box.x + fraction() * box.width, box.y + fraction() * box.height};
  }

 private:
  std::mt19937 engine_;
};

}  // namespace nightlatch::playtest
