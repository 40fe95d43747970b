/*
 * Plays a sound file in an endless loop on one mixer channel, from samples decoded whole into
 * memory. The constructor starts a thread, which opens the file, decodes it, wraps the samples in
 * a chunk and starts the channel. A stop request ends the decoding between blocks, and then
 * nothing is played.
 */
#include "platform/sdl/music.h"

#include <SDL_mixer.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <bit>
#include <stdexcept>

namespace nightlatch {
namespace {

constexpr int kSampleBytes = 2;
constexpr int kForever = -1;

Handle<OggVorbis_File> openVorbis(const std::filesystem::path& file) {
  // Zeroed first, since the deleter runs ov_clear even where ov_fopen has failed.
  Handle<OggVorbis_File> vorbis(new OggVorbis_File{}, [](OggVorbis_File* done) {
    ov_clear(done);
    delete done;
  });
  if (ov_fopen(file.c_str(), vorbis.get()) != 0 || ov_info(vorbis.get(), -1)->rate != kSampleRate ||
      ov_info(vorbis.get(), -1)->channels != kSoundChannels) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return vorbis;
}

/// As much as can be read, unless told to stop.
std::vector<char> decode(OggVorbis_File& vorbis, const std::stop_token& stop) {
  std::vector<char> samples;
  samples.reserve(ov_pcm_total(&vorbis, -1) * kSoundChannels * kSampleBytes);
  std::array<char, 4096> block;
  while (!stop.stop_requested()) {
    const long count =
        ov_read(&vorbis, block.data(), block.size(), std::endian::native == std::endian::big,
                kSampleBytes, /*signed*/ 1, nullptr);
    // 0 marks the end and a negative count an error; either way, what was read so far is kept.
    if (count <= 0) break;
    samples.insert(samples.end(), block.data(), block.data() + count);
  }
  return samples;
}

}  // namespace

Music::Music(const std::filesystem::path& file, int channel, const Log& log)
    : decoder_([this, channel, file, log](const std::stop_token& stop) {
        Handle<OggVorbis_File> vorbis{nullptr, nullptr};
        try {
          vorbis = openVorbis(file);
        } catch (const std::runtime_error& error) {
          return log(error.what());
        }
        samples_ = decode(*vorbis, stop);
        if (stop.stop_requested()) return;
        // The chunk points into `samples_` without copying, so the vector must not change from
        // here on.
        chunk_ = {Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples_.data()), samples_.size()),
                  Mix_FreeChunk};
        Mix_PlayChannel(channel, chunk_.get(), kForever);
      }) {}

}  // namespace nightlatch
