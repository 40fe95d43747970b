#pragma once

#include <filesystem>
#include <thread>
#include <vector>

#include "platform/sdl/handle.h"
#include "platform/services/log.h"

struct Mix_Chunk;

namespace nightlatch {

/// What the baker writes, and so what the mixer is opened with. Samples have 16 bits.
inline constexpr int kSampleRate = 44100;
inline constexpr int kSoundChannels = 2;

/// An Ogg Vorbis file, playing round and round on a channel of the open mixer while this lives.
///
/// It is read and decoded once, on a thread of its own, and starts a blink late; nothing of that
/// holds up the app's own thread. Decoding as it plays would take about 1% of a core for ever:
/// several times as much as all the rest of a still view.
class Music {
 public:
  /// A file that is not such a sound is logged, and stays silent.
  Music(const std::filesystem::path& file, int channel, const Log& log);

 private:
  // In this order, the decoder ends first, and the chunk falls silent before its samples go.
  std::vector<char> samples_;
  Handle<Mix_Chunk> chunk_{nullptr, nullptr};
  std::jthread decoder_;
};

}  // namespace nightlatch
