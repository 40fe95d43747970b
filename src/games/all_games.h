#pragma once

#include "launcher/game_contract.h"

namespace nightlatch {

/// The games that the app holds, for the launcher.
GameTable allGames();
/// Those and the games still being made, which are not on the select page yet but can be played
/// by the playtest and the tests.
GameTable builtGames();

}  // namespace nightlatch
