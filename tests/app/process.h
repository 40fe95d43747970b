#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nightlatch {

/// Looks again and again.
bool happensWithin(std::chrono::seconds patience, const std::function<bool()>& observed);
/// Throws std::runtime_error, naming `what`, after far longer than a busy machine needs.
void waitUntil(const std::string& what, const std::function<bool()>& observed);

/// Another program, which never outlives this object, nor a test that crashes.
class Process {
 public:
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  ~Process();

  bool running();
  /// Waits for it to end. True if it reported success.
  bool succeeds();
  void askToEnd();

 private:
  std::string name_;
  pid_t id_;
  std::optional<int> status_;
};

}  // namespace nightlatch
