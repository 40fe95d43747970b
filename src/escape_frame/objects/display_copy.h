#pragma once

#include <string>
#include <vector>

#include "escape_frame/objects/steps.h"

namespace nightlatch {

/// A small picture of an object that lives in a close-up. It only reads flags, and never plays.
struct DisplayCopy {
  struct Part {
    std::string child;
    const bool& flag;
  };

  /// The finished state first.
  std::vector<StateClip::State> states;
  /// Children of the finished state, hidden once taken.
  std::vector<Part> rewards;
  /// Children that are there only once placed, in the states that have them.
  std::vector<Part> pieces;
  /// Children that show their frame 2 once filled, in the states that have them.
  std::vector<Part> sockets;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch
