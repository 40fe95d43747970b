/*
 * Makes a dial that has reached its last frame shake when it is pressed, by adding a press handler
 * to the dials once their lock shows the frame on which they stand.
 */
#include "games/Game1/stopping_dials.h"

namespace nightlatch::game1 {
namespace {

constexpr double kShake = 4;

// From x = 100 the dial goes to 104, then 96, then back to 100, in 160 ms.
void shake(Clip& dial, double x) {
  dial.tween(40ms, {.x = x + kShake}, [&dial, x] {
    dial.tween(70ms, {.x = x - kShake}, [&dial, x] { dial.tween(50ms, {.x = x}); });
  });
}

}  // namespace

void StoppingDials::install(ViewObject& object) const {
  object.clip().onFrame(frame, [&lock = object.clip(), count = count] {
    for (int i = 1; i <= count; ++i) {
      Clip& dial = lock[numbered("d", i)];
      // The resting x is read here, not at the press, so a press in the middle of a shake still
      // ends at the right place.
      dial.on(
          Gesture::Press,
          [&dial, x = dial.x()] {
            if (dial.frame() == dial.frameCount()) shake(dial, x);
          },
          "stop");
    }
  });
}

}  // namespace nightlatch::game1
