#pragma once

#include "launcher/game_contract.h"

namespace nightlatch {

/// The games that the app holds, for the launcher.
GameTable allGames();

}  // namespace nightlatch
