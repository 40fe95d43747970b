/*
 * Turns two wheels by drag or button and tests the wheel just handled against its notch. Both ways
 * of turning lead to checkGoal, which keeps one result per wheel and calls solve when both hold.
 * Solving sets the caller's flag, disarms the controls, runs `then` at once and `opened` after a
 * pause. If the puzzle is solved when the view comes to rest, no handlers are attached.
 */
#include "games/Game10/wheel_puzzle.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "escape_frame/game_base.h"
#include "platform/display/hit_test.h"
#include "platform/display/stage.h"

namespace nightlatch::game10 {
namespace {

constexpr Duration kPauseBeforeTheDoor = 900ms;
/// How far one tap on a wheel's arrow button turns it.
constexpr double kStepDegrees = 15;
/// The two buttons under each wheel: the left one turns it back, the right one on.
constexpr std::pair<const char*, double> kButtons[] = {{"back", -kStepDegrees},
                                                       {"on", kStepDegrees}};

class Wheels {
 public:
  Wheels(Clip& puzzle, WheelPuzzle rules)
      : puzzle_(puzzle), pointer_(puzzle.stage().pointer()), rules_(std::move(rules)) {
    for (int wheel = 0; wheel < 2; ++wheel) {
      puzzle_[numbered("wheel", wheel + 1)]["dd"].arm(Gesture::Press,
                                                      [this, wheel] { grip(wheel); });
      for (const auto& [button, by] : kButtons) {
        puzzle_[numbered(button, wheel + 1)].arm(Gesture::Click,
                                                 [this, wheel, by = by] { step(wheel, by); });
      }
    }
  }

 private:
  Clip& wheel(int index) const { return puzzle_[numbered("wheel", index + 1)]; }
  Clip& notch(int index) const { return puzzle_[index == 0 ? "phit" : "fhit"]; }

  void grip(int index) {
    Clip& spoke = wheel(index)["dd"];
    pointer_.beginDrag(spoke, {.ended = [this](DragEnd) { letGo(); }});
    // The wheel is turned once per frame from the pointer's place until letGo cancels this timer.
    following_ = spoke.everyFrame([this, index] { follow(index); });
  }

  void letGo() {
    puzzle_.stage().scheduler().cancel(following_);
    following_ = TimerId::None;
  }

  /// The half under the finger turns to face it; then the wheel's marker is tested.
  void follow(int index) {
    Clip& turning = wheel(index);
    Clip& ball = puzzle_["ball"];
    const Point finger = puzzle_.fromStage(pointer_.position());
    // The ball must move first, because the overlap tests below use it as the finger's shape.
    ball.setPosition(finger);
    const Point from = turning.position();
    // With the finger at the wheel's x and a larger y this is 90 degrees, so the `s2` half turns
    // the wheel to 0 and the `s1` half to 180. If the ball touches both halves, `s2` wins.
    const double facing = std::atan2(finger.y - from.y, finger.x - from.x) * 180 / std::numbers::pi;
    if (shapesOverlap(ball, turning["dd"])) {
      if (shapesOverlap(ball, turning["s2"])) {
        turn(index, facing - 90);
      } else if (shapesOverlap(ball, turning["s1"])) {
        turn(index, facing + 90);
      }
    }
    checkGoal(index);
  }

  void step(int index, double degrees) {
    // During a drag follow sets the rotation itself, so button steps are ignored until letGo
    // resets the timer id.
    if (rules_.solved || following_ != TimerId::None) return;
    turn(index, wheel(index).pose().rotation + degrees);
    checkGoal(index);
  }

  void checkGoal(int index) {
    onGoal_[index] = shapesOverlap(notch(index), wheel(index)["g1"]);
    if (onGoal_[0] && onGoal_[1]) solve();
  }

  void turn(int index, double degrees) {
    // Keeps the angle within -180 to 180: a step on from 180 gives 195, stored as -165.
    wheel(index).setRotation(std::remainder(degrees, 360.0));
    // The amounts are per call, not per degree, and do not depend on direction: ten calls move
    // `h1` by -6 degrees and `h2` by -4.
    if (index == 1) {
      // The hands on the second wheel creep back as it turns.
      for (const auto& [hand, by] : {std::pair{"h1", -0.6}, std::pair{"h2", -0.4}}) {
        Clip& clip = wheel(1)[hand];
        clip.setRotation(std::remainder(clip.pose().rotation + by, 360.0));
      }
    }
  }

  void solve() {
    GameBase& game = GameBase::of(puzzle_);
    rules_.solved = true;
    game.DisabledFunc();
    pointer_.cancelDrag();
    for (int index = 0; index < 2; ++index) {
      wheel(index)["dd"].disarm();
      for (const auto& [button, by] : kButtons) puzzle_[numbered(button, index + 1)].disarm();
    }
    if (rules_.then) rules_.then();
    // The callback holds its own copy of `opened` and tests the puzzle's token, so it needs
    // nothing from this object and does nothing if the clip has gone.
    game.afterLockedDelay(kPauseBeforeTheDoor, [life = puzzle_.token(), opened = rules_.opened] {
      if (!life.expired() && opened) opened();
    });
  }

  Clip& puzzle_;
  Pointer& pointer_;
  WheelPuzzle rules_;
  TimerId following_ = TimerId::None;
  bool onGoal_[2] = {false, false};
};

}  // namespace

void WheelPuzzle::install(ViewObject& object) const {
  object.whenResting([*this, &clip = object.clip()] {
    if (!solved) clip["puzzle"].attach<Wheels>(clip["puzzle"], *this);
  });
}

}  // namespace nightlatch::game10
