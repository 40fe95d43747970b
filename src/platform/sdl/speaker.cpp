/*
 * Plays effects and music through SDL_mixer. The first request for an effect starts a thread that
 * decodes it into a shared map, guarded by `mutex_`, and later requests play it from there. That
 * thread carries the value that `stops_` had at the request: if it set out at 3 and finds 4, it
 * keeps the sound but does not play it.
 */
#include "platform/sdl/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace nightlatch {
namespace {

/// 46 ms: a tap is still heard at once, and waking the mixer is most of what a still view costs.
constexpr int kBufferSamples = 2048;
constexpr int kEffectsAtOnce = 16;
constexpr int kAnyChannel = -1;
constexpr int kMusicChannel = 0;

}  // namespace

// Loaders write into `effects_`, so they are joined before it is cleared, and sounds are freed
// while the mixer is still open.
Speaker::~Speaker() {
  if (!open_) return;
  stopAll();
  loaders_.clear();  // which waits for them
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void Speaker::open() {
  open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSoundChannels, kBufferSamples, nullptr,
                              /*allowed_changes=*/0) == 0;
  if (!open_) return log_(std::string("no sound: ") + SDL_GetError());
  // Channel 0 is for music, and 1 to 16 are for effects. An effect that finds all 16 busy is
  // dropped.
  Mix_AllocateChannels(1 + kEffectsAtOnce);
  Mix_ReserveChannels(1);  // the first, for the music
  startMusic();
}

void Speaker::playEffect(const std::filesystem::path& file) {
  if (!open_) return;
  const std::scoped_lock lock(mutex_);
  const auto known = effects_.find(file);
  if (known == effects_.end()) {
    // The empty entry claims the file: another tap during decoding starts no second thread and
    // plays nothing, and an unreadable file is not tried again.
    effects_.emplace(file, Handle<Mix_Chunk>{nullptr, nullptr});
    loaders_.emplace_back([this, file, stops = stops_.load()] { load(file, stops); });
  } else if (known->second) {
    Mix_PlayChannel(kAnyChannel, known->second.get(), 0);
  }
}

void Speaker::load(const std::filesystem::path& file, unsigned stops) {
  Handle<Mix_Chunk> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  if (!chunk) log_("cannot read " + file.string() + ": " + SDL_GetError());
  const std::scoped_lock lock(mutex_);
  if (chunk && stops_ == stops) Mix_PlayChannel(kAnyChannel, chunk.get(), 0);
  effects_.find(file)->second = std::move(chunk);
}

void Speaker::playMusic(const std::filesystem::path& file) {
  musicFile_ = file;
  startMusic();
}

void Speaker::startMusic() {
  if (!open_ || !musicFile_) return;
  // `emplace` destroys the old music before it makes the new, which uses the same channel.
  music_.emplace(*musicFile_, kMusicChannel, log_);
}

void Speaker::stopAll() {
  ++stops_;
  musicFile_.reset();
  music_.reset();  // which halts it
  if (open_) Mix_HaltChannel(kAnyChannel);
}

}  // namespace nightlatch
