#pragma once

#include "launcher/game_contract.h"

namespace nightlatch {

/// The games that the app holds, for the launcher, the playtest and the tests.
GameTable allGames();

}  // namespace nightlatch
