#pragma once

#include "platform/services/device.h"

namespace nightlatch {

/// A device for tests and tools: it does nothing, and notes what it was asked to do.
class HeadlessDevice : public Device {
 public:
  void playEffect(const std::filesystem::path& file) override { effects.push_back(file); }
  void playMusic(const std::filesystem::path& file) override {
    music = file;
    ++musicStarts;
  }
  bool musicPlaying() const override { return music.has_value(); }
  void stopAllSounds() override { music.reset(); }

  bool openLink(const std::string& url, std::function<void()> failed) override {
    if (linksOpen) links.push_back(url);
    if (linksOpen && browserMissing) linkFailures.push_back(std::move(failed));
    return linksOpen;
  }
  std::optional<std::vector<NetworkInterface>> networkInterfaces() const override {
    return interfaces;
  }
  std::string processorArchitecture() const override { return architecture; }
  void keepScreenAwake() override { screenKeptAwake = true; }
  void exit() override { exited = true; }

  /// The app hears of it by `Platform::changeNetwork`.
  void setOnline(bool online) { interfaces = std::vector{NetworkInterface{"network", online}}; }

  // How the machine behaves.
  std::optional<std::vector<NetworkInterface>> interfaces =
      std::vector{NetworkInterface{"network", true}};
  std::string architecture = "x86";
  bool linksOpen = true;
  /// The opener starts, and only later finds no browser: see `linkFailures`.
  bool browserMissing = false;

  // What it was asked.
  std::vector<std::filesystem::path> effects;
  std::optional<std::filesystem::path> music;  ///< the track that plays
  int musicStarts = 0;
  std::vector<std::string> links;
  /// What the device would run once it has heard that the browser is missing.
  std::vector<std::function<void()>> linkFailures;
  bool screenKeptAwake = false;
  bool exited = false;
};

}  // namespace nightlatch
