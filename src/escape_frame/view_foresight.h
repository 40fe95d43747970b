#pragma once

#include "escape_frame/view_navigation.h"

namespace nightlatch {

/// Tells the stage which of the game's frames lie how many moves from `view`, so that the display
/// readies their pictures while the player looks: the views that its buttons and hotspots lead
/// to, and theirs in turn, and the final page, which an exit may bring at any time: first of all
/// where the view holds the exit.
void foreseeAround(GameBase& game, const View& view);

}  // namespace nightlatch
