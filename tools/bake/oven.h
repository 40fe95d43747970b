#pragma once

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "bake/score.h"
#include "bake/timeline.h"

namespace nightlatch::bake {

/// Bakes into a cache, and only what is not there yet. Files are named after all that goes into
/// them and appear whole, so any number of threads and processes can share the folder.
class Oven {
 public:
  explicit Oven(std::filesystem::path cache);

  /// The picture's entry in the index. Its "file", if it has one, is in the cache.
  nlohmann::json picture(const Drawing& drawing);
  /// The name of a file in the cache.
  std::string sound(const Score& score);

  const std::filesystem::path& cache() const { return cache_; }
  int bakedCount() const { return baked_; }

 private:
  std::filesystem::path cache_;
  std::atomic<int> baked_ = 0;
};

}  // namespace nightlatch::bake
