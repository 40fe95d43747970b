/*
 * Logs the processor architecture, then adds the launcher to the stage's root from within a stage
 * event.
 */
#include "launcher/app.h"

namespace nightlatch {

Ads& startApp(Platform& platform, GameTable games, Settings settings) {
  platform.log("Starting on " + platform.device.processorArchitecture());
  Ads* ads = nullptr;
  platform.stage.runEvent([&] {
    ads = &platform.stage.root().addChild(
        std::make_unique<Ads>(platform, std::move(games), std::move(settings)), "launcher");
  });
  // Relies on runEvent having run the lambda before it returned; until then the pointer is null.
  return *ads;
}

}  // namespace nightlatch
