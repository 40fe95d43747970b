#include "platform/sdl/browser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace nightlatch {
namespace {

namespace fs = std::filesystem;

TEST(Browser, TellsWhetherTheLinkWasTaken) {
  const fs::path folder = testing::TempDir() + "nightlatch-browser-" + std::to_string(getpid());
  fs::create_directories(folder);
  const std::string path = std::getenv("PATH");
  setenv("PATH", folder.c_str(), 1);
  EXPECT_FALSE(openInBrowser("link"));

  const std::pair<const char*, bool> openers[] = {
      {"test \"$1\" = 'a link'", true}, {"exit 3", false}, {"exec /bin/sleep 2 >&- 2>&-", true}};
  for (const auto& [script, opens] : openers) {
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\n" << script << '\n';
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    EXPECT_EQ(openInBrowser("a link"), opens) << script;
  }
  setenv("PATH", path.c_str(), 1);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace nightlatch
