// SDL_OpenURL runs the same program, but reports success even on a machine without a browser.

#include "platform/sdl/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

namespace nightlatch {
namespace {

/// An opener that has not given up by then is waiting for the browser that it started to close.
constexpr std::chrono::seconds kTimeToGiveUp{1};

bool endsWell(pid_t process) {
  int status = 0;
  while (waitpid(process, &status, 0) < 0 && errno == EINTR) continue;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool openInBrowser(const std::string& url) {
  std::string opener = "xdg-open";
  std::string link = url;
  const std::array<char*, 3> arguments{opener.data(), link.data(), nullptr};
  pid_t process = 0;
  if (posix_spawnp(&process, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return false;
  }
  std::packaged_task<bool(pid_t)> watch(endsWell);
  std::future<bool> outcome = watch.get_future();
  std::thread(std::move(watch), process).detach();
  return outcome.wait_for(kTimeToGiveUp) == std::future_status::timeout || outcome.get();
}

}  // namespace nightlatch
