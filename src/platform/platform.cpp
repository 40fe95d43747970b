/*
 * Passes what happens to the app on to its listeners as events on the stage, leaving out those
 * that are not set, and hands links to the device.
 */
#include "platform/platform.h"

namespace nightlatch {

void Platform::activate() {
  if (listeners.activated) stage.runEvent(listeners.activated);
}

void Platform::deactivate() {
  stage.pointer().cancel();
  if (listeners.deactivated) stage.runEvent(listeners.deactivated);
}

void Platform::changeNetwork() {
  if (listeners.networkChanged) stage.runEvent(listeners.networkChanged);
}

void Platform::pressKey(Key key) {
  if (listeners.keyPressed) stage.runEvent([&] { listeners.keyPressed(key); });
}

bool Platform::openLink(const std::string& url, Action failed) {
  const auto fail = [this, url] { log("Cannot open " + url); };
  const bool started = device.openLink(url, [this, fail, failed = std::move(failed)] {
    stage.runEvent([&] {
      fail();
      if (failed) failed();
    });
  });
  // Only logged: the caller learns of this from the result, outside any event.
  if (!started) fail();
  return started;
}

}  // namespace nightlatch
