#pragma once

#include <optional>
#include <string>
#include <vector>

#include "escape_frame/game_base.h"
#include "games/all_games.h"
#include "launcher/ads.h"
#include "platform/services/headless_device.h"
#include "platform/store/memory_disk.h"

namespace nightlatch::playtest {

/// Notes what it is asked, as a headless device does, and can play the sounds on a real one too.
class PlaytestDevice : public HeadlessDevice {
 public:
  void playEffect(const std::filesystem::path& file) override {
    HeadlessDevice::playEffect(file);
    if (speaker != nullptr) speaker->playEffect(file);
  }
  void playMusic(const std::filesystem::path& file) override {
    HeadlessDevice::playMusic(file);
    if (speaker != nullptr) speaker->playMusic(file);
  }
  void stopAllSounds() override {
    HeadlessDevice::stopAllSounds();
    if (speaker != nullptr) speaker->stopAllSounds();
  }

  /// Where the sounds go too. None by default.
  Device* speaker = nullptr;
};

/// The whole app without a window, on a device and a disk that outlive it.
class Session {
 public:
  /// Starts the app, on its splash.
  explicit Session(Assets& assets, GameTable games = allGames());

  /// Ends the app with no warning, and starts another on the same disk.
  void restart();
  void setOnline(bool online);

  Platform& platform() { return *platform_; }
  Stage& stage() { return platform_->stage; }
  Ads& launcher() { return *launcher_; }
  /// None on the launcher's own pages.
  GameBase* hostedGame() { return dynamic_cast<GameBase*>(launcher_->currentSWF); }

  PlaytestDevice device;
  MemoryDisk disk;
  std::vector<std::string> log;

 private:
  Assets& assets_;
  GameTable games_;
  std::optional<Platform> platform_;
  Ads* launcher_ = nullptr;
};

}  // namespace nightlatch::playtest
