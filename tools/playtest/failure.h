#pragma once

#include <stdexcept>

namespace nightlatch::playtest {

/// The game did not let the player do what the walkthrough says, or the walkthrough is unsound.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace nightlatch::playtest
