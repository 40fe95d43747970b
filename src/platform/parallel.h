#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <vector>

namespace nightlatch {

/// Runs the tasks in order, up to `jobs` at a time. If any throws, so does this.
inline void runInParallel(const std::vector<std::function<void()>>& tasks, unsigned jobs) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < tasks.size(); index = next++) tasks[index]();
  };
  std::vector<std::future<void>> workers;
  for (unsigned job = 1; job < jobs; ++job) workers.push_back(std::async(std::launch::async, work));
  work();
  for (auto& worker : workers) worker.get();
}

}  // namespace nightlatch
