#pragma once

#include <functional>
#include <optional>

#include "playtest/player.h"
#include "playtest/walkthrough.h"

namespace nightlatch::playtest {

/// A moment of a step that is worth a picture.
struct Scene {
  enum class Kind { Plain, Clue, UntouchedLock };

  Kind kind = Kind::Plain;
  /// Empty where the step's own sentence says it all.
  std::string sentence;
  /// The box around what is about to be tapped.
  std::optional<Rect> target;
};

/// Follows a walkthrough from wherever the app stands, skipping what is done.
class Runner {
 public:
  struct Hooks {
    /// A step is not done yet, and is about to be played.
    std::function<void(const Step&)> beginning;
    /// Its last press has been released, before any wait or picture that follows it.
    std::function<void(const Step&)> played;
    std::function<void(const Step&)> finished;
    std::function<void(const Scene&)> scene;
  };

  Runner(Player& player, const Walkthrough& walkthrough)
      : player_(player), walkthrough_(walkthrough) {}

  /// To the final page.
  void playToEnd();
  /// The steps before the one with this index.
  void playBefore(std::size_t end);
  /// One step, done or not.
  void play(const Step& step);
  bool holds(const Condition& condition);

  Hooks hooks;

 private:
  bool isSo(const Fact& fact);
  void await(const Condition& condition);
  void repeat(const Move& move);
  void make(const Move& move);
  void tap(const std::string& path);
  void aimAt(const std::string& path);
  void show(const Scene& scene);

  Player& player_;
  const Walkthrough& walkthrough_;
  /// The step under way has had a picture.
  bool pictured_ = false;
  /// The last move waited for a moment, which must not be let pass.
  bool timed_ = false;
};

}  // namespace nightlatch::playtest
