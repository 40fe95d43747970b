#pragma once

#include <ostream>

#include "platform/display/library.h"

namespace nightlatch::playtest {

/// Plays the walkthrough of every game in one window, and prints how quick and how small the
/// app is. Throws Failure if a figure is over its budget. The first frame is timed from the start
/// of the process, so nothing else should have been done in it.
void bench(Assets& assets, std::ostream& out);

}  // namespace nightlatch::playtest
