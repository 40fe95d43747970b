#pragma once

#include "playtest/dice.h"
#include "playtest/player.h"

namespace nightlatch::playtest {

/// Does one of the things that befall a game in real hands, whatever is going on: the finger may be
/// down, and input locked. It leaves the finger up, the app in the foreground and the network on.
/// Throws Failure if a game that was left in good order cannot be resumed.
void disturb(Player& player, Dice& dice);

}  // namespace nightlatch::playtest
