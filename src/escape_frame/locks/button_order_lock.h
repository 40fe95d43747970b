#pragma once

#include <optional>
#include <string>
#include <vector>

#include "escape_frame/locks/answer.h"
#include "escape_frame/locks/opening.h"

namespace nightlatch {

/// A lock whose buttons must be tapped in order. A wrong tap is never taken back: the entry is
/// cleared only when the lock is shown again.
struct ButtonOrderLock {
  enum class Feedback {
    None,
    /// The button plays its pressed look and comes back, whether it was right or wrong.
    Dip,
    /// The button glows for a moment, and plays `press` or else steps to its next frame.
    Glow,
    /// The button shows its frame 2 and takes no further tap.
    OneTap,
    /// The button shows its frame 2 if the entry is right so far.
    PrefixLight,
  };

  /// The buttons are this letter and a number from 1 to `count`.
  std::string stem;
  std::size_t count;
  /// The numbers of the buttons tapped.
  Answer answer;
  Opening opening;
  Feedback feedback = Feedback::None;
  /// What a glowing button plays.
  std::optional<Plays> press;
  /// From the lock's showing until its buttons take taps.
  Duration armingDelay = 0ms;
  /// The buttons are dead if the clue had not been seen when the lock was shown.
  bool armedByClue = false;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch
