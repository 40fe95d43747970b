#pragma once

#include <optional>
#include <vector>

#include "escape_frame/locks/answer.h"
#include "escape_frame/locks/opening.h"

namespace nightlatch {

/// A lock of dials `d1`, `d2` and so on, each turned one step by a tap. The dials stand only on the
/// frame where the lock waits, so they start afresh whenever it is opened. A grid of lamps that
/// light at a tap is such a lock too, whose dials have two frames.
struct DialLock {
  /// A dial that plays each turn, and comes round to its start.
  struct Cycling {
    /// One for each tap of a round. After the last the dial is back on frame 1.
    std::vector<Plays> turns;
    /// Otherwise the lock is tested at the tap, while the dial is only starting to turn.
    bool testedAtRest = false;
  };

  /// For each dial: its frame, or, in the cycling form, its taps since it was last at its start.
  /// After each state of a series but the last, the dials go back to their start.
  Answer answer;
  Opening opening;
  /// Without it a dial steps to its next frame, and stays on its last.
  std::optional<Cycling> cycling;

  void install(ViewObject& object) const;
};

/// The answer of dials that show 0, or A, on their first frame.
std::vector<int> digits(std::string_view answer);
std::vector<int> letters(std::string_view answer);

}  // namespace nightlatch
