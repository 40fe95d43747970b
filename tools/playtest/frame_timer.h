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
/// from the end of the moment before, so the game's own code is included, and up to the end of
/// the work that the app's own thread does to ready the next moves. What the threads behind it
/// then do is given the time that a player spends looking, and timed apart.
class FrameTimer {
 public:
  FrameTimer(Player& player, Window& window);
  FrameTimer(const FrameTimer&) = delete;
  ~FrameTimer() { player_.hooks.moment = nullptr; }

  /// The moments that bring a large picture: a page, a room, a close-up or a dialog.
  const Timings& views() const { return views_; }
  /// All others: animations, drags and buttons.
  const Timings& frames() const { return frames_; }
  /// After each moment that changed the picture: until what the next moves need was ready, the
  /// pictures and the art of a game that is loading.
  const Timings& readying() const { return readying_; }
  /// After each moment that changed the picture: the processor time that the threads that ready
  /// ahead spent since the last.
  const Timings& readyingWork() const { return readyingWork_; }
  /// Where the views' time went: the game's code, each part of drawing the frame, and telling the
  /// threads behind what to ready next.
  struct Parts {
    Timings scripts, drawList, pictures, sprites, painting, presenting, foresight;
  };
  const Parts& viewParts() const { return viewParts_; }
  /// The views whose frame had to decode a picture, or wait for one on its way, and where.
  const std::vector<std::string>& viewsThatWaited() const { return viewsThatWaited_; }
  /// The moments, of either kind, in which the game saved its progress.
  const Timings& saving() const { return saving_; }
  /// What each of those saves wrote, in order.
  const std::vector<std::string>& saves() const { return saves_; }

 private:
  using Clock = std::chrono::steady_clock;

  void showMoment();
  bool viewChanged();
  /// Whether the game's save has changed since the moment before.
  bool saved();

  Player& player_;
  Window& window_;
  Clock::time_point start_ = Clock::now();
  bool started_ = false;
  std::vector<const Picture*> largePictures_;
  Timings views_;
  Timings frames_;
  Timings readying_;
  Timings readyingWork_;
  Parts viewParts_;
  std::vector<std::string> viewsThatWaited_;
  std::size_t framesThatWaited_ = 0;
  std::chrono::nanoseconds readiedFor_{};
  Timings saving_;
  std::vector<std::string> saves_;
};

}  // namespace nightlatch::playtest
