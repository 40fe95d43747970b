// The one place that joins the launcher, the games and the device.

#include <cstdlib>
#include <exception>

#include "games/all_games.h"
#include "launcher/app.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/system.h"
#include "platform/store/folder_disk.h"
#include "platform/store/memory_disk.h"

namespace nightlatch {
namespace {

/// With nowhere to save the player can still play, and progress lasts as long as the app.
std::unique_ptr<Disk> diskForSaves() {
  if (const auto folder = saveFolder()) return std::make_unique<FolderDisk>(*folder);
  return std::make_unique<MemoryDisk>();
}

void runApp() {
  Assets assets(bakedFolder());
  const std::unique_ptr<Disk> disk = diskForSaves();
  Window window(assets.folder());
  SdlDevice device(logLine);
  Platform platform(device, *disk, assets, logLine);

  startApp(platform, allGames(), buildSettings());
  runEventLoop(platform, window, device);
}

}  // namespace
}  // namespace nightlatch

int main() {
  try {
    nightlatch::runApp();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    nightlatch::showFatalError(error.what());
    return EXIT_FAILURE;
  }
}
