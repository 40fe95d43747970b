/*
 * Runs a creature through its frames and decides whether a tap with the right item hits it.
 * Installing a `TimedTarget` attaches a `Creature` to the room, which puts handlers on the frames
 * of the creature's clip. A tap on the start area begins the run, the frame handlers arm the
 * creature and hide the hotspots, and `strike` checks frame and item. A hit leads to `die`, at
 * once or at the last stand. The rules refer to flags outside, so a hit outlives the room's view.
 */
#include "games/Game2/timed_target.h"

#include "escape_frame/game_base.h"

namespace nightlatch::game2 {
namespace {

constexpr int kResting = 1;
// A run starts here, and a looping one comes back here, because frame 1 would stop it.
constexpr int kWaking = 2;

class Creature {
 public:
  Creature(Clip& room, TimedTarget rules)
      : game_(GameBase::of(room)),
        creature_(room[rules.creature]),
        death_(room[rules.death]),
        startArea_(room["d"]),
        rules_(std::move(rules)) {
    // Already hit on an earlier visit: everything is hidden and no handler is set, so it cannot
    // wake again.
    if (rules_.hit) {
      for (Clip* clip : {&creature_, &death_, &startArea_}) clip->hide();
      return;
    }
    scriptRun();
    startArea_.arm(Gesture::Click, [this] {
      if (creature_.frame() == kResting) creature_.gotoAndPlay(kWaking);
    });
  }

 private:
  void scriptRun() {
    ViewNavigation& navigation = game_.navigation();
    creature_.onFrame(kResting, [this] { creature_.stop(); });
    // After a hit with a last stand the clip plays on and may pass this frame again; the check
    // keeps it from being armed anew.
    creature_.onFrame(rules_.armedFrom, [this] {
      if (!rules_.hit) creature_.arm(Gesture::Click, [this] { strike(); });
    });
    // A span includes its last frame, so the hotspots return one frame later.
    for (const FrameSpan span : rules_.hidesHotspots) {
      creature_.onFrame(span.first, [&navigation] { navigation.setHotspotsVisible(false); });
      creature_.onFrame(span.last + 1, [&navigation] { navigation.setHotspotsVisible(true); });
    }
    if (rules_.loops) {
      creature_.onFrame(creature_.frameCount(), [this] { creature_.gotoAndPlay(kWaking); });
    }
    if (rules_.lastStand) {
      creature_.onFrame(rules_.lastStand->frame, [this] {
        if (rules_.hit) die();
      });
    }
  }

  void strike() {
    const int frame = creature_.frame();
    const bool out = std::ranges::any_of(rules_.hitWindows,
                                         [&](FrameSpan span) { return span.contains(frame); });
    // A miss changes nothing: the creature stays armed and the item stays in the bar.
    if (!out || !game_.bar().selected(rules_.takes)) return;

    // The hotspots are shown here because a hit can fall inside a span that hides them, and with a
    // last stand the clip may never reach the frame that would show them. They are armed after the
    // flag is set, since it may open one of them.
    rules_.hit = true;
    creature_.disarm();
    startArea_.hide();
    game_.bar().withdraw(rules_.takes);
    game_.navigation().setHotspotsVisible(true);
    game_.navigation().armHotspots();

    // Without a last stand the current frame serves as the stand, so the creature dies on the
    // spot.
    const int stand = rules_.lastStand ? rules_.lastStand->frame : frame;
    if (frame == stand) {
      die();
    } else {
      // Its run is the same on both sides of the stand, so the way back mirrors the way there.
      creature_.gotoAndPlay(frame < stand ? frame + 1 : 2 * stand - frame);
    }
  }

  void die() {
    if (rules_.lastStand) rules_.lastStand->reached = true;
    creature_.stop();
    creature_.hide();
    const int last = death_.frameCount();
    const Plays dying{.lockAt = 2, .unlockAt = last, .restAt = last};
    script(death_, dying);
    // The item was withdrawn at the hit and is settled one frame before the death ends. This
    // handler and the script are in place before the animation starts.
    death_.onFrame(last - 1, [this] { game_.bar().settle(rules_.takes); });
    death_.show();
    perform(death_, dying);
  }

  GameBase& game_;
  Clip& creature_;
  Clip& death_;
  Clip& startArea_;
  TimedTarget rules_;
};

}  // namespace

// The creature gets its own copy of the rules, so this description may be a temporary. Its `bool&`
// members still refer to the same flags.
void TimedTarget::install(ViewObject& room) const {
  room.clip().attach<Creature>(room.clip(), *this);
}

}  // namespace nightlatch::game2
