#pragma once

#include "platform/sdl/speaker.h"
#include "platform/services/device.h"

namespace nightlatch {

/// The real machine. It lives within the life of the Window, which starts and ends SDL.
class SdlDevice final : public Device {
 public:
  explicit SdlDevice(Log log) : speaker_(std::move(log)) {}

  /// Left to the event loop, which draws the first frame before it.
  void openAudio() { speaker_.open(); }
  bool exitWanted() const { return exitWanted_; }

  void playEffect(const std::filesystem::path& file) override { speaker_.playEffect(file); }
  void playMusic(const std::filesystem::path& file) override { speaker_.playMusic(file); }
  bool musicPlaying() const override { return speaker_.musicPlaying(); }
  void stopAllSounds() override { speaker_.stopAll(); }

  bool openLink(const std::string& url) override;
  std::optional<std::vector<NetworkInterface>> networkInterfaces() const override;
  std::string processorArchitecture() const override;
  void keepScreenAwake() override;
  void exit() override { exitWanted_ = true; }

 private:
  Speaker speaker_;
  bool exitWanted_ = false;
};

}  // namespace nightlatch
