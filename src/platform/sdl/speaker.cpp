#include "platform/sdl/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace nightlatch {
namespace {

constexpr int kSampleRate = 44100;
/// 23 ms: a tap is heard at once, and the mixer wakes seldom.
constexpr int kBufferSamples = 1024;
constexpr int kEffectsAtOnce = 16;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

}  // namespace

Speaker::~Speaker() {
  if (!open_) return;
  stopAll();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void Speaker::open() {
  open_ = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  if (!open_) return log_(std::string("no sound: ") + SDL_GetError());
  Mix_AllocateChannels(kEffectsAtOnce);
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
  music_ = own(Mix_LoadMUS(musicFile_->c_str()), Mix_FreeMusic, "read " + musicFile_->string());
  Mix_PlayMusic(music_.get(), kForever);
}

void Speaker::stopAll() {
  musicFile_.reset();
  music_.reset();  // which halts it
  if (open_) Mix_HaltChannel(kAnyChannel);
}

}  // namespace nightlatch
