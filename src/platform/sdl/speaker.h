#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "platform/sdl/handle.h"
#include "platform/sdl/music.h"
#include "platform/services/log.h"

struct Mix_Chunk;

namespace nightlatch {

/// Effects and music. It is silent until opened, and for good on a machine without audio.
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

  Log log_;
  bool open_ = false;
  std::map<std::filesystem::path, Handle<Mix_Chunk>> effects_;
  std::optional<std::filesystem::path> musicFile_;
  std::optional<Music> music_;
};

}  // namespace nightlatch
