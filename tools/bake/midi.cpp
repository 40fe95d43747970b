/*
 * Walks the bytes of a MIDI file to find its tempo changes and its last tick, and from those works
 * out its length in seconds or appends silence. Both public functions start with timingOf, which
 * moves one Cursor through all the tracks and merges what they hold into one Timing. Reading a
 * byte past the end throws std::out_of_range.
 */
#include "bake/midi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace nightlatch::bake {
namespace {

constexpr std::size_t kFormatByte = 9;
constexpr std::size_t kTrackCountByte = 11;
constexpr std::size_t kDivisionField = 12;
constexpr int kMetaEvent = 0xFF;
constexpr int kSetTempo = 0x51;
/// abc2midi ends each track this many ticks after its last note or rest.
constexpr long kClosingTicks = 26;

struct Cursor {
  const std::string& bytes;
  std::size_t at = 0;

  // The highest byte comes first: 01 E0 gives 480.
  long fixed(long size) {
    long value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at++));
    return value;
  }

  /// Seven bits a byte; the top bit says that more follow.
  long variable() {
    // The bytes 81 48 give 1 << 7 | 0x48 = 200.
    for (long value = 0;;) {
      const long byte = fixed(1);
      value = value << 7 | (byte & 0x7F);
      if (byte < 0x80) return value;
    }
  }
};

struct Timing {
  long ticksPerBeat = 0;
  long lastTick = 0;
  /// Microseconds a beat, from each tick on.
  std::map<long, long> tempi{{0, 500000}};

  double secondsPerTick(long tempo) const { return 1e-6 * tempo / ticksPerBeat; }
};

void readTrack(Cursor& cursor, Timing& timing) {
  cursor.at += 4;
  const long size = cursor.fixed(4);
  const std::size_t end = cursor.at + size;
  long tick = 0;
  for (long status = 0; cursor.at < end;) {
    tick += cursor.variable();
    // A byte without its top bit set is already data, and the previous status still applies to it.
    if (cursor.bytes.at(cursor.at) & 0x80) status = cursor.fixed(1);
    if (status < 0xF0) {
      const bool oneDataByte = status >= 0xC0 && status < 0xE0;
      cursor.at += oneDataByte ? 1 : 2;
      continue;
    }
    // Only a meta event has a type byte before its length, so the second read must not happen for
    // other events.
    const bool setsTempo = status == kMetaEvent && cursor.fixed(1) == kSetTempo;
    const long length = cursor.variable();
    if (setsTempo) {
      timing.tempi[tick] = cursor.fixed(length);
    } else {
      cursor.at += length;
    }
  }
  timing.lastTick = std::max(timing.lastTick, tick);
}

Timing timingOf(const std::string& midi) {
  Cursor cursor{midi, kDivisionField};
  Timing timing{.ticksPerBeat = cursor.fixed(2)};
  while (cursor.at < midi.size()) readTrack(cursor, timing);
  return timing;
}

}  // namespace

double scoreSeconds(const std::string& midi) {
  const Timing timing = timingOf(midi);
  // Events come a tick late. A grid of 1/24 beat has every usual note length, triplets included.
  const double grid = timing.ticksPerBeat / 24.0;
  const auto snapped = [grid](long tick) { return std::round(tick / grid) * grid; };
  double end = snapped(timing.lastTick - kClosingTicks);
  double seconds = 0;
  // Goes back from the last tempo to the first, each one lasting until `end`. At 480 ticks a beat,
  // with 500000 from tick 0, 250000 from 960 and the end at 1440, that is 0.25 + 1 = 1.25 seconds.
  for (auto change = timing.tempi.rbegin(); change != timing.tempi.rend(); ++change) {
    const double tick = snapped(change->first);
    if (tick >= end) continue;
    seconds += (end - tick) * timing.secondsPerTick(change->second);
    end = tick;
  }
  return seconds;
}

std::string withSilenceAfter(const std::string& midi, double seconds) {
  const Timing timing = timingOf(midi);
  // The last tempo still holds after the music, so the silence is converted to ticks with it.
  const long end =
      timing.lastTick + std::lround(seconds / timing.secondsPerTick(timing.tempi.rbegin()->second));
  // One more track, which holds nothing but its end.
  std::string longer = midi;
  // Format 0 allows only a single track; format 1 plays several at once.
  longer[kFormatByte] = 1;
  ++longer[kTrackCountByte];
  longer += {'M', 'T', 'r', 'k', 0, 0, 0, 7};
  // Writes four bytes even for a small delay, because the track length of 7 above counts on them
  // and the three of the end marker.
  for (const int shift : {21, 14, 7, 0}) {
    longer += static_cast<char>((end >> shift & 0x7F) | (shift > 0 ? 0x80 : 0));
  }
  return longer += {static_cast<char>(kMetaEvent), 0x2F, 0};
}

}  // namespace nightlatch::bake
