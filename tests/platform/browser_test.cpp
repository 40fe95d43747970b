#include "platform/sdl/browser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

namespace nightlatch {
namespace {

namespace fs = std::filesystem;

/// Far beyond any opener here: only a fault waits that long.
constexpr std::chrono::seconds kGuard{30};

class Browser : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_);
    setenv("PATH", folder_.c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", path_.c_str(), 1);
    fs::remove_all(folder_);
  }

  void writeOpener(const std::string& script) {
    std::ofstream(folder_ / "xdg-open") << "#!/bin/sh\n" << script << '\n';
    fs::permissions(folder_ / "xdg-open", fs::perms::owner_all);
  }

  /// Starts the opener, and hands back what it will say.
  std::future<bool> open(const std::string& link) {
    auto outcome = std::make_shared<std::promise<bool>>();
    std::future<bool> heard = outcome->get_future();
    started_ = openInBrowser(link, [outcome](bool taken) { outcome->set_value(taken); });
    return heard;
  }

  const fs::path folder_ = testing::TempDir() + "nightlatch-browser-" + std::to_string(getpid());
  const std::string path_ = std::getenv("PATH");
  bool started_ = false;
};

TEST_F(Browser, WithoutAnOpenerNothingStarts) {
  open("link");
  EXPECT_FALSE(started_);
}

TEST_F(Browser, StartsAtOnceAndTellsLaterWhetherTheLinkWasTaken) {
  // The opener of a missing browser gives up; one that started a browser may wait for it to close.
  const std::pair<const char*, bool> openers[] = {
      {"test \"$1\" = 'a link'", true}, {"exit 3", false}, {"exec /bin/sleep 2 >&- 2>&-", true}};
  for (const auto& [script, taken] : openers) {
    SCOPED_TRACE(script);
    writeOpener(script);
    std::future<bool> outcome = open("a link");
    EXPECT_TRUE(started_);
    ASSERT_EQ(outcome.wait_for(kGuard), std::future_status::ready);
    EXPECT_EQ(outcome.get(), taken);
  }
}

TEST_F(Browser, DoesNotWaitForTheOpener) {
  // It cannot end before the test lets it.
  writeOpener("until test -e \"$0.go\"; do sleep 0.01; done; exit 3");
  std::future<bool> outcome = open("a link");
  EXPECT_TRUE(started_);
  std::ofstream(folder_ / "xdg-open.go") << "";
  ASSERT_EQ(outcome.wait_for(kGuard), std::future_status::ready);
}

}  // namespace
}  // namespace nightlatch
