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

Speaker::~Speaker() {
  if (!open_) return;
  stopAll();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void Speaker::open() {
  open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSoundChannels, kBufferSamples, nullptr,
                              /*allowed_changes=*/0) == 0;
  if (!open_) return log_(std::string("no sound: ") + SDL_GetError());
  Mix_AllocateChannels(1 + kEffectsAtOnce);
  Mix_ReserveChannels(1);  // the first, for the music
  startMusic();
}

void Speaker::playEffect(const std::filesystem::path& file) {
  if (!open_) return;
  if (!effects_.contains(file)) {
    effects_.emplace(file, own(Mix_LoadWAV(file.c_str()), Mix_FreeChunk, "read " + file.string()));
  }
  Mix_PlayChannel(kAnyChannel, effects_.at(file).get(), 0);
}

void Speaker::playMusic(const std::filesystem::path& file) {
  musicFile_ = file;
  startMusic();
}

void Speaker::startMusic() {
  if (!open_ || !musicFile_) return;
  music_.emplace(*musicFile_, kMusicChannel);
}

void Speaker::stopAll() {
  musicFile_.reset();
  music_.reset();  // which halts it
  if (open_) Mix_HaltChannel(kAnyChannel);
}

}  // namespace nightlatch
