#pragma once

#include "escape_frame/objects/view_object.h"

namespace nightlatch::game6 {

/// A calendar of 31 leaves, which a tap turns one at a time. Each opening starts again from the
/// cover, and a leaf is never turned back. The twelfth leaf is a clue.
struct CalendarPages {
  static constexpr int kLeaves = 31;
  static constexpr int kClueLeaf = 12;
  /// Each turn is six frames long: input off on its first, on again on its fifth.
  static constexpr int kTurnFrames = 6;

  bool& clueSeen;

  void install(ViewObject& object) const;
};

/// A clock that plays its chime on every tap. A clue clock shows its sign from then on.
struct ChimingClock {
  static constexpr Plays kChime{2, 14, 15};

  /// None for a clock that shows no sign.
  bool* clueSeen = nullptr;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game6
