#include "games/Game6/calendar.h"

#include "escape_frame/game_base.h"

namespace nightlatch::game6 {
namespace {

constexpr int firstFrameOf(int turn) {
  return turn == 1 ? 2 : (turn * CalendarPages::kTurnFrames) - CalendarPages::kTurnFrames + 1;
}

/// The turns made since the calendar was opened. It lives on the calendar, which each opening
/// makes anew.
struct Turns {
  int made = 0;
};

}  // namespace

void CalendarPages::install(ViewObject& object) const {
  Clip& calendar = object.clip();
  for (int turn = 1; turn <= kLeaves; ++turn) {
    const int rest = turn * kTurnFrames;
    script(calendar, {.lockAt = firstFrameOf(turn), .unlockAt = rest - 1, .restAt = rest});
  }
  // The tap that turns up the clue leaf shows it: the clue is seen from that tap on, whatever
  // cuts the turn short.
  Turns& turns = calendar.attach<Turns>();
  calendar.arm(Gesture::Click, [&calendar, &turns, &seen = clueSeen] {
    if (turns.made >= kLeaves) return;
    ++turns.made;
    if (turns.made == kClueLeaf) seen = true;
    calendar.gotoAndPlay(firstFrameOf(turns.made));
  });
}

void ChimingClock::install(ViewObject& object) const {
  Clip& clock = object.clip();
  script(clock, kChime);
  if (clueSeen != nullptr) {
    clock.onFrame(kChime.lockAt, [&seen = *clueSeen] { seen = true; });
    clock.onFrame(kChime.unlockAt, [&seen = *clueSeen] { seen = true; });
    if (*clueSeen) clock.gotoAndStop(kChime.restAt);
  }
  clock.arm(Gesture::Click, [&clock] { clock.gotoAndPlay(kChime.lockAt); });
}

}  // namespace nightlatch::game6
