#pragma once

#include "escape_frame/objects/view_object.h"
#include "games/Game3/MyVar3.h"

namespace nightlatch::game3 {

/// The cauldron `cc` wants four creatures, in any order. The bat, the insect and the rat are
/// dragged onto it; the spider comes from the bar. The rat leaves its hole only for the fish.
struct FeedingPuzzle {
  MyVar3& vars;
  /// Once it has them all.
  Plays plays;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game3
