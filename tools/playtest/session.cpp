/*
 * Runs a whole app on a device and a disk that survive restart(), so that saves carry over.
 */
#include "playtest/session.h"

#include "launcher/app.h"

namespace nightlatch::playtest {

Session::Session(Assets& assets, GameTable games) : assets_(assets), games_(std::move(games)) {
  restart();
}

void Session::restart() {
  platform_.emplace(device, disk, assets_, [this](const auto& line) { log.push_back(line); });
  device.stopAllSounds();
  // An exit by the app before must not count for the new one.
  device.exited = false;
  launcher_ = &startApp(*platform_, games_, Settings{});
}

void Session::setOnline(bool online) {
  device.setOnline(online);
  platform_->changeNetwork();
}

}  // namespace nightlatch::playtest
