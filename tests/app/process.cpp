/*
 * Runs a program as a child process and watches it by polling every 20 ms. `running` collects the
 * exit status and keeps it, and `succeeds`, `askToEnd` and the destructor go by what it says.
 */
#include "app/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace nightlatch {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;
constexpr auto kBetweenLooks = 20ms;

}  // namespace

bool happensWithin(std::chrono::seconds patience, const std::function<bool()>& observed) {
  const auto limit = std::chrono::steady_clock::now() + patience;
  while (!observed()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(kBetweenLooks);
  }
  return true;
}

void waitUntil(const std::string& what, const std::function<bool()>& observed) {
  if (!happensWithin(kPatience, observed)) throw std::runtime_error("waited in vain for " + what);
}

Process::Process(std::vector<std::string> command) : name_(command.front()) {
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + name_);
  if (id_ == 0) {
    // Set in the child, and still in force after `execvp`: the kernel kills the program if the
    // test dies first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execvp(arguments.front(), arguments.data());
    std::perror(arguments.front());
    // `_exit`, so that the child runs none of the test's exit handlers and flushes none of its
    // buffers.
    _exit(EXIT_FAILURE);
  }
}

Process::~Process() {
  askToEnd();
  if (happensWithin(5s, [this] { return !running(); })) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

bool Process::running() {
  int status = 0;
  // Once the status is collected, the id may pass to another process, so it is not asked about
  // again.
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
  return !status_;
}

bool Process::succeeds() {
  waitUntil(name_ + " to end", [this] { return !running(); });
  return status_ == 0;
}

void Process::askToEnd() {
  if (running()) kill(id_, SIGTERM);
}

}  // namespace nightlatch
