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

/// A copy of the app that was closed a moment ago may still be saving on its way out.
constexpr std::chrono::seconds kWaitForAClosingCopy{3};

/// With nowhere to save the player can still play, and progress lasts as long as the app. So it
/// does in a second copy of the app, which shows the saves of the first but never writes them.
std::unique_ptr<Disk> diskForSaves() {
  const auto folder = saveFolder();
  if (!folder) return std::make_unique<MemoryDisk>();
  auto disk = std::make_unique<FolderDisk>(*folder);
  if (disk->claim(kWaitForAClosingCopy)) return disk;
  logLine("The saves are open in another copy of the app, so this one saves nothing");
  return std::make_unique<UnsavedDisk>(std::move(disk));
}

void runApp() {
  Assets assets(bakedFolder());
  const std::unique_ptr<Disk> disk = diskForSaves();
  Window window(assets.folder());
  SdlDevice device(logLine);
  Platform platform(device, *disk, assets, logLine);
  platform.stores.writeInBackground();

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
