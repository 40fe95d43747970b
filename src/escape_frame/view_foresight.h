#pragma once

#include "escape_frame/view_navigation.h"

namespace nightlatch {

/// Tells the stage which frames of the game and its clips lie how many moves from `view`, so that
/// the display readies their pictures while the player looks: the views that its buttons and
/// hotspots lead to, and theirs in turn; the windows and close-ups of the items held, and a move
/// later those of the items still to be taken, with their flight to the bar; and the final page,
/// which an exit may bring at any time: first of all where the view holds the exit.
void foreseeAround(GameBase& game, const View& view);

}  // namespace nightlatch
