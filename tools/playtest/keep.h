#pragma once

#include <string>
#include <vector>

#include "platform/display/library.h"
#include "playtest/walkthrough.h"

namespace nightlatch::playtest {

/// A step that a way out, or a kill, took back.
struct Loss {
  std::string fault;
  /// The last things done.
  std::vector<std::string> journal;
};

struct KeepPlan {
  int game;
  int threads = 1;
};

/// The hunt for lost progress. Each pass follows the walkthrough, and right after the last press
/// of each step waits a moment of its own and then leaves: by the back button of what is open, by
/// home and its yes, or to the background, where the app is killed. From the last press on, the
/// save on disk must hold the step at every moment, since a kill keeps only that. After each way
/// out the step must still be done, or the way must have been locked. One more pass kills the app
/// after every step, once it is at rest.
std::vector<Loss> keep(Assets& assets, const Walkthrough& walkthrough, const KeepPlan& plan);

}  // namespace nightlatch::playtest
