#pragma once

#include "launcher/ads.h"
#include "launcher/game_contract.h"
#include "launcher/settings.h"

namespace nightlatch {

/// Puts the launcher on the platform's stage, showing its splash. It lives as long as the stage.
Ads& startApp(Platform& platform, GameTable games, Settings settings);

}  // namespace nightlatch
