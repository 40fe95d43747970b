#pragma once

#include "playtest/runner.h"

namespace nightlatch::playtest {

/// Plays from the splash to the final page, and from there into a new game. Throws Failure also if
/// something tapped on the way is too small for a finger, or a held item cannot be seen.
void walk(Player& player, const Walkthrough& walkthrough, const Runner::Hooks& watcher = {});

}  // namespace nightlatch::playtest
