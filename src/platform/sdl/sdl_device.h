#pragma once

#include <cstdint>

#include "platform/sdl/speaker.h"
#include "platform/services/device.h"

union SDL_Event;

namespace nightlatch {

/// The real machine. It lives within the life of the Window, which starts and ends SDL.
class SdlDevice final : public Device {
 public:
  explicit SdlDevice(Log log);

  /// Left to the event loop, which draws the first frame before it.
  void openAudio() { speaker_.open(); }
  bool exitWanted() const { return exitWanted_; }

  void playEffect(const std::filesystem::path& file) override { speaker_.playEffect(file); }
  void playMusic(const std::filesystem::path& file) override { speaker_.playMusic(file); }
  bool musicPlaying() const override { return speaker_.musicPlaying(); }
  void stopAllSounds() override { speaker_.stopAll(); }

  bool openLink(const std::string& url, std::function<void()> failed) override;
  /// Runs what the event loop has heard from a thread of the device. False for any other event.
  bool handle(const SDL_Event& event);
  std::optional<std::vector<NetworkInterface>> networkInterfaces() const override;
  std::string processorArchitecture() const override;
  void keepScreenAwake() override;
  void exit() override { exitWanted_ = true; }

 private:
  Speaker speaker_;
  /// The type of the event that carries a link's failure back from its watcher.
  std::uint32_t linkFailed_;
  bool exitWanted_ = false;
};

}  // namespace nightlatch
