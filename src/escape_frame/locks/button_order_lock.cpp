#include "escape_frame/locks/button_order_lock.h"

#include "escape_frame/game_base.h"
#include "escape_frame/objects/item_target.h"

namespace nightlatch {
namespace {

using Feedback = ButtonOrderLock::Feedback;

constexpr int kLit = 2;
constexpr Duration kGlowTime = 200ms;

class Buttons {
 public:
  Buttons(Clip& lock, ButtonOrderLock rules)
      : lock_(lock),
        game_(GameBase::of(lock)),
        rules_(std::move(rules)),
        buttons_(numberedChildren(lock, rules_.stem, rules_.count)) {
    if (rules_.armingDelay == 0ms) {
      arm();
    } else {
      buttons_.front()->after(rules_.armingDelay, [this] { arm(); });
    }
  }

 private:
  void arm() {
    for (int number = 1; Clip * button : buttons_) {
      if (rules_.press) scriptPress(*button, *rules_.press);
      button->arm(Gesture::Click, [this, button, number] { tap(*button, number); });
      ++number;
    }
  }

  void scriptPress(Clip& button, const Plays& press) {
    script(button, {.lockAt = press.lockAt, .restAt = press.restAt});
    // The press that solved the lock leaves input to the opening.
    button.onFrame(press.unlockAt, [this] {
      if (!rules_.opening.solved) game_.EnabledFunc();
    });
  }

  void tap(Clip& button, int number) {
    game_.playSound(game_.design().sounds.tile);
    entry_.push_back(number);
    showFeedback(button);
    const bool right = std::ranges::count(rules_.answers, entry_) > 0;
    if (right && rules_.opening.attempt(lock_)) disarmAll(buttons_);
  }

  bool rightSoFar() const {
    return std::ranges::any_of(rules_.answers, [this](const std::vector<int>& answer) {
      return std::ranges::mismatch(entry_, answer).in1 == entry_.end();
    });
  }

  void showFeedback(Clip& button) {
    switch (rules_.feedback) {
      case Feedback::None:
        break;
      case Feedback::Dip:
        playHint(button);
        break;
      case Feedback::Glow:
        button.setGlow(Glow{.strength = 3});
        button.after(kGlowTime, [&button] { button.setGlow(std::nullopt); });
        rules_.press ? perform(button, *rules_.press) : button.nextFrame();
        break;
      case Feedback::OneTap:
        button.disarm();
        button.gotoAndStop(kLit);
        break;
      case Feedback::PrefixLight:
        if (rightSoFar()) button.gotoAndStop(kLit);
        break;
    }
  }

  Clip& lock_;
  GameBase& game_;
  ButtonOrderLock rules_;
  std::vector<Clip*> buttons_;
  std::vector<int> entry_;
};

}  // namespace

void ButtonOrderLock::install(ViewObject& object) const {
  object.await(opening.solved, opening.plays, [*this, &lock = object.clip()] {
    if (armedByClue && !allSet(opening.needs)) return;
    lock[numbered(stem, 1)].attach<Buttons>(lock, *this);
  });
}

}  // namespace nightlatch
