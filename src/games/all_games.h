#pragma once

#include "launcher/game_contract.h"

namespace nightlatch {

/// The games that the app holds, for the launcher; with `unlit`, also those whose covers stay dark
/// on the select page until they are finished, for the playtest.
GameTable allGames(bool unlit = false);

}  // namespace nightlatch
