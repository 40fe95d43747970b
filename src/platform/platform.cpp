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

}  // namespace nightlatch
