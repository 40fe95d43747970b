#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/sdl/window.h"
#include "playtest/player.h"

namespace nightlatch::playtest {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// How long each of many like things took.
class Timings {
 public:
  void add(Milliseconds time, const std::string& place);

  std::size_t count() const { return sorted_.size(); }
  /// The least time that so many in a hundred kept within.
  Milliseconds percentile(int percent) const;
  const std::string& placeOfWorst() const { return placeOfWorst_; }

 private:
  std::vector<Milliseconds> sorted_;
  std::string placeOfWorst_;
};

/// Shows every moment of a player's game in a window, and times those that change the picture:
/// from the end of the moment before, so the game's own code is included.
class FrameTimer {
 public:
  FrameTimer(Player& player, Window& window);
  FrameTimer(const FrameTimer&) = delete;
  ~FrameTimer() { player_.hooks.moment = nullptr; }

  /// The moments that bring a large picture: a page, a room, a close-up or a dialog.
  const Timings& views() const { return views_; }
  /// All others: animations, drags and buttons.
  const Timings& frames() const { return frames_; }

 private:
  using Clock = std::chrono::steady_clock;

  void showMoment();
  bool viewChanged();

  Player& player_;
  Window& window_;
  Clock::time_point start_ = Clock::now();
  std::vector<const Picture*> largePictures_;
  Timings views_;
  Timings frames_;
};

}  // namespace nightlatch::playtest
