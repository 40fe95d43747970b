#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/library.h"
#include "playtest/walkthrough.h"

namespace nightlatch::playtest {

/// A run that went wrong. A soak of one run with this seed repeats it.
struct Finding {
  std::uint32_t seed;
  std::string fault;
  /// The last things done.
  std::vector<std::string> journal;
};

struct SoakResult {
  /// By seed.
  std::vector<Finding> findings;
  int disturbances = 0;
};

struct SoakPlan {
  int game;
  int runs = 20;
  /// Of the first run; each further run takes the next number.
  std::uint32_t seed = 1;
  int threads = 1;
};

/// The hunt for dead ends: each run follows the walkthrough, is disturbed at random moments, and
/// must still reach the final page.
SoakResult soak(Assets& assets, const Walkthrough& walkthrough, const SoakPlan& plan);

}  // namespace nightlatch::playtest
