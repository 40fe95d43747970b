#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/sdl/handle.h"
#include "platform/sdl/music.h"
#include "platform/services/log.h"

struct Mix_Chunk;

namespace nightlatch {

/// Effects and music. It is silent until opened, and for good on a machine without audio.
///
/// Each sound is read and decoded on a thread of its own, so that no tap waits for it: the first
/// time an effect plays it starts a blink late.
class Speaker {
 public:
  explicit Speaker(Log log) : log_(std::move(log)) {}
  ~Speaker();

  /// Can take a while. Music asked for before it starts now.
  void open();

  void playEffect(const std::filesystem::path& file);
  void playMusic(const std::filesystem::path& file);
  /// Also in silence, so that the app behaves the same on every machine.
  bool musicPlaying() const { return musicFile_.has_value(); }
  void stopAll();

 private:
  void startMusic();
  /// On a thread of its own: plays the effect once it is decoded, unless all was stopped meanwhile.
  void load(const std::filesystem::path& file, unsigned stops);

  Log log_;
  bool open_ = false;
  std::mutex mutex_;
  /// None for an effect that is being decoded, or cannot be.
  std::map<std::filesystem::path, Handle<Mix_Chunk>> effects_;
  std::atomic<unsigned> stops_ = 0;
  std::vector<std::jthread> loaders_;
  std::optional<std::filesystem::path> musicFile_;
  std::optional<Music> music_;
};

}  // namespace nightlatch
