// SDL_OpenURL runs the same program, but reports success even on a machine without a browser.

#include "platform/sdl/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

namespace nightlatch {
namespace {

/// An opener that has not given up by then is waiting for the browser that it started to close.
constexpr std::chrono::seconds kTimeToGiveUp{1};
constexpr std::chrono::milliseconds kLookAgain{10};

bool endedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

/// Reports how the opener fared, and reaps it whenever it ends.
void watch(pid_t process, const std::function<void(bool)>& outcome) {
  const auto giveUp = std::chrono::steady_clock::now() + kTimeToGiveUp;
  int status = 0;
  while (std::chrono::steady_clock::now() < giveUp) {
    const pid_t ended = waitpid(process, &status, WNOHANG);
    if (ended == process) return outcome(endedWell(status));
    if (ended < 0 && errno != EINTR) return outcome(false);
    std::this_thread::sleep_for(kLookAgain);
  }
  outcome(true);
  while (waitpid(process, &status, 0) < 0 && errno == EINTR) continue;
}

}  // namespace

bool openInBrowser(const std::string& url, std::function<void(bool taken)> outcome) {
  std::string opener = "xdg-open";
  std::string link = url;
  const std::array<char*, 3> arguments{opener.data(), link.data(), nullptr};
  pid_t process = 0;
  if (posix_spawnp(&process, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return false;
  }
  std::thread(watch, process, std::move(outcome)).detach();
  return true;
}

}  // namespace nightlatch
