#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "bake/timeline.h"

namespace nightlatch::bake {

struct BakedPicture {
  /// Bounds, opacity and mask, as `Library` reads them.
  nlohmann::json description;
  /// As WebP. Empty for a hit area, and for a drawing that leaves no ink.
  std::string file;
};

/// Everything that the result of `bakePicture` depends on.
std::string recipeOf(const Drawing& drawing);
BakedPicture bakePicture(const Drawing& drawing);

}  // namespace nightlatch::bake
