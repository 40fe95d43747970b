#pragma once

#include <filesystem>

#include "bake/sources.h"

namespace nightlatch::bake {

struct BuildOptions {
  std::filesystem::path out;
  /// May be shared between packages and processes. Empty: everything is baked afresh.
  std::filesystem::path cache;
  unsigned jobs = 1;
};

struct BuildReport {
  int pictures = 0;
  int sounds = 0;
  /// How many of both were not in the cache.
  int baked = 0;
};

/// Bakes what the package exports into a folder that `Library` reads. With mistakes in any of
/// that, it leaves the folder alone.
BuildReport build(const Package& package, const BuildOptions& options, Mistakes& mistakes);

}  // namespace nightlatch::bake
