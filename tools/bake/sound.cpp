/*
 * Turns a score into Ogg data through outside programs: abc2midi makes MIDI, fluidsynth plays it
 * to raw floats, and sox encodes them. In between, the samples are wrapped into a loop or else
 * trimmed and faded, then scaled to the score's peak. The steps hand files on through one scratch
 * folder, which lives as long as the call to bakeSound.
 */
#include "bake/sound.h"

#include <glib.h>

#include <cstring>

#include "bake/files.h"
#include "bake/midi.h"
#include "bake/scratch_folder.h"

namespace nightlatch::bake {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kChannels = 2;
constexpr double kRingOutSeconds = 5;
/// Below its peak by this many decibels, an effect is over.
constexpr double kSilence = -54;
constexpr std::size_t kFadeFrames = kRate / 100;

/// Left and right in turn.
using Samples = std::vector<float>;

/// Runs a program, without a shell, and returns what it printed.
std::string run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  // The pointers lead into command, which is a copy of its own and lasts until the program has
  // ended.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  g_autofree gchar* output = nullptr;
  g_autofree gchar* errors = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                    &output, &errors, &status, nullptr)) {
    throw std::runtime_error("cannot run " + command.front());
  }
  const std::string printed = std::string(output) + errors;
  // A program that cannot be started is a runtime_error; one that runs and fails is taken as a
  // fault of the score.
  if (status != 0) throw BadValue(command.front() + " failed: " + trimmed(printed));
  return printed;
}

std::string toMidi(const Score& score, const std::filesystem::path& folder) {
  writeFile(folder / "score.abc", score.text);
  const std::string printed = run({"abc2midi", folder / "score.abc", "-o", folder / "score.mid"});
  // It exits with success whatever it finds.
  for (const std::string& line : split(printed, "\n")) {
    if (line.starts_with("Error")) throw BadValue(line);
  }
  if (!std::filesystem::exists(folder / "score.mid")) throw BadValue("holds no tune");
  return readFile(folder / "score.mid");
}

/// In floating point, so that nothing clips before the level is set.
Samples synthesise(const std::string& midi, const std::filesystem::path& folder) {
  // The added silence gives the last notes time to ring out.
  writeFile(folder / "long.mid", withSilenceAfter(midi, kRingOutSeconds));
  run({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(kRate), "-T", "raw", "-O",
       "float", "-F", folder / "played.raw", NIGHTLATCH_SOUNDFONT, folder / "long.mid"});
  const std::string bytes = readFile(folder / "played.raw");
  Samples samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// Every 20 decibels are a factor of ten: -20 gives 0.1, and -6 about 0.5.
float gainOf(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

float peakOf(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// What rings on past the end is heard over the start, as it would be on a repeat.
Samples looped(const Samples& samples, double seconds) {
  // At least one frame, so that the modulo below never divides by zero. The length is even, which
  // keeps left on left: 2 seconds make 176400 samples, and sample 176401 lands on 1, both of them
  // right.
  Samples loop(kChannels * std::max(1L, std::lround(seconds * kRate)));
  for (std::size_t index = 0; index < samples.size(); ++index) {
    loop[index % loop.size()] += samples[index];
  }
  return loop;
}

Samples withoutTail(Samples samples) {
  // The peak is never below this, so trimming stops there at the latest. There must be samples,
  // which bakeSound has made sure of.
  const float silence = peakOf(samples) * gainOf(kSilence);
  while (std::abs(samples.back()) < silence) samples.pop_back();
  // Rounds up to whole frames: 5 samples become 6, the last of them 0.
  samples.resize((samples.size() + 1) / kChannels * kChannels);
  const std::size_t fade = std::min(samples.size() / 2, kFadeFrames * kChannels);
  for (std::size_t left = 0; left < fade; ++left) {
    // left counts back from the end, so the last sample is multiplied by 0 and earlier ones by
    // more and more.
    samples[samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
  }
  return samples;
}

std::string toOgg(const Samples& samples, bool music, const std::filesystem::path& folder) {
  writeFile(folder / "final.raw",
            {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  const std::string quality = music ? "0" : "4";  // About 64 and 128 kbit/s.
  // -R puts sox in its repeatable mode, so that equal samples encode alike.
  run({"sox", "-R", "-t", "f32", "-r", std::to_string(kRate), "-c", std::to_string(kChannels),
       folder / "final.raw", "-C", quality, folder / "sound.ogg"});
  return readFile(folder / "sound.ogg");
}

}  // namespace

std::string bakeSound(const Score& score) {
  const ScratchFolder scratch;
  const std::string midi = toMidi(score, scratch.path());
  Samples samples = synthesise(midi, scratch.path());
  // Has to come first: withoutTail needs a sample to stop at, and the gain is divided by the peak.
  if (peakOf(samples) < gainOf(-100)) throw BadValue("makes no sound");
  // The loop's length is taken from midi itself, without the silence that synthesise adds.
  samples = score.loops ? looped(samples, scoreSeconds(midi)) : withoutTail(std::move(samples));
  // Measured after looping, since the tail laid over the start may raise the peak.
  const float gain = gainOf(score.peak) / peakOf(samples);
  for (float& sample : samples) sample *= gain;
  return toOgg(samples, score.loops, scratch.path());
}

}  // namespace nightlatch::bake
