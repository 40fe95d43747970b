// The one place that joins the launcher, the games and the device.

#include <cstdlib>
#include <exception>

#include "games/all_games.h"
#include "launcher/app.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/system.h"
#include "platform/store/folder_disk.h"

namespace nightlatch {
namespace {

void runApp() {
  Assets assets(bakedFolder());
  FolderDisk disk(saveFolder());
  Window window(assets.folder());
  SdlDevice device(logLine);
  Platform platform(device, disk, assets, logLine);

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
