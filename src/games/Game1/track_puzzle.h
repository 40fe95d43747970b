#pragma once

#include "escape_frame/locks/opening.h"

namespace nightlatch::game1 {

/// A track with six gaps, and two buttons that are held, not tapped. Holding `n2` runs the next
/// piece into its gap; holding `n1` rolls the ball as far as the track is whole. Whatever is let go
/// before it arrives goes back. Nothing of it is saved until the ball has reached the end.
struct TrackPuzzle {
  Opening opening;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game1
