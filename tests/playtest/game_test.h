#pragma once

#include <gtest/gtest.h>

#include "playtest/runner.h"
#include "playtest/wayfinding.h"

namespace nightlatch::playtest {

/// A base of its own, so that the art is there before the player and outlives it.
struct BakedArt {
  Assets assets{NIGHTLATCH_BAKED_DIR};
};

/// A fixture that is a Player of game `Number`, with the game's walkthrough at hand to get it to
/// wherever a test starts. The app is on its splash at first.
template <int Number>
class GameTest : public testing::Test, public BakedArt, public Player {
 public:
  GameTest() : Player(assets, Number) {}

  /// Up to the step that achieves `flag`, and to that step's place.
  void playUpTo(const std::string& flag) {
    const std::size_t step = walkthrough.stepFor(flag);
    runner.playBefore(step);
    goTo(*this, walkthrough.steps[step].place);
  }
  /// The same, and that step too.
  void playThrough(const std::string& flag) { runner.playBefore(walkthrough.stepFor(flag) + 1); }
  void playToEnd() { runner.playToEnd(); }

  /// One step in the walkthrough's notation, as in: play("at main spot 4 \n tap view.hub.m4.d1*2").
  void play(const std::string& lines) {
    enterGame(*this);
    runner.play(walkthrough.parseStep(lines));
  }
  /// A condition in that notation.
  bool isSo(const std::string& condition) {
    return runner.holds(walkthrough.parseStep("done " + condition).done);
  }

  /// Kills the app, starts it again, and goes back into the game.
  Entry killAndReturn() {
    restart();
    return enterGame(*this);
  }

  const Walkthrough walkthrough = Walkthrough::ofGame(Number);
  Runner runner{*this, walkthrough};
};

}  // namespace nightlatch::playtest
