#pragma once

// How a player gets somewhere from wherever the app stands.

#include "playtest/player.h"
#include "playtest/walkthrough.h"

namespace nightlatch::playtest {

enum class Entry { NewGame, Continued };

/// Closes the launcher's dialogs, and goes through its pages and the game's to a view of the game:
/// the saved one if there is one. A game on its final page is left there.
Entry enterGame(Player& player);

/// Leaves the game for the select page, by its home button.
void goHome(Player& player);

/// From a view of the game. Whatever is open and in the way is closed.
void goTo(Player& player, const Place& place);

/// The first of these that is held, once one is.
int heldOf(Player& player, const ItemChoice& choice);

}  // namespace nightlatch::playtest
