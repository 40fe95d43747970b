#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nightlatch {

enum class Key { Back, Other };

struct NetworkInterface {
  std::string name;
  bool active = false;

  friend bool operator==(const NetworkInterface&, const NetworkInterface&) = default;
};

/// What the app asks of the machine it runs on, apart from drawing and files.
class Device {
 public:
  virtual ~Device() = default;

  virtual void playEffect(const std::filesystem::path& file) = 0;
  /// From its start, without end, in place of any music that plays.
  virtual void playMusic(const std::filesystem::path& file) = 0;
  virtual bool musicPlaying() const = 0;
  virtual void stopAllSounds() = 0;

  /// Starts the browser on the link, without waiting for it. False if none could be started.
  /// `failed` runs later, on the app's own thread, if the browser turns out to be missing or turns
  /// the link down.
  virtual bool openLink(const std::string& url, std::function<void()> failed) = 0;
  /// Loopback aside. None if the machine gives no network information.
  virtual std::optional<std::vector<NetworkInterface>> networkInterfaces() const = 0;
  virtual std::string processorArchitecture() const = 0;
  virtual void keepScreenAwake() = 0;
  /// Ends the app once the current event is over.
  virtual void exit() = 0;
};

}  // namespace nightlatch
