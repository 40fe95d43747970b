#pragma once

#include <functional>

#include "platform/display/stage.h"
#include "platform/services/device.h"
#include "platform/services/log.h"
#include "platform/store/store.h"

namespace nightlatch {

/// Everything that one run of the app stands on. There are no globals, so a test can end one run
/// and start another on the same disk.
class Platform {
 public:
  /// What the app wants to hear of its life cycle.
  struct Listeners {
    Action activated;
    Action deactivated;
    Action networkChanged;
    std::function<void(Key)> keyPressed;
  };

  Platform(Device& deviceToUse, Disk& disk, Assets& assetsToUse, const Log& logToUse)
      : device(deviceToUse), assets(assetsToUse), log(logToUse), stores(disk, logToUse) {}

  // For whoever runs the app to call. Each is one event.

  void activate();
  /// Ends the touch under way first, so that a drag is a miss before anything is saved.
  void deactivate();
  void changeNetwork();
  void pressKey(Key key);

  /// In the system's browser, without waiting for it. False if it cannot be started. A failure
  /// is logged, and one found only later also runs `failed`, as an event.
  bool openLink(const std::string& url, Action failed = {});

  Device& device;
  Assets& assets;
  Log log;
  Stores stores;
  Listeners listeners;
  Stage stage;
};

}  // namespace nightlatch
