/*
 * Runs a lock whose numbered buttons are tapped in order. Opening makes a new Buttons, attached to
 * the first button, when the lock is shown unsolved, so the entry and the stage start empty. Each
 * tap adds its number, shows feedback and has the whole entry judged; a right one goes on to
 * Opening::attempt.
 */
#include "escape_frame/locks/button_order_lock.h"

#include "escape_frame/game_base.h"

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
    // Checked once, at construction: a clue seen later does not arm the buttons of this showing.
    if (rules_.armedByClue && !allSet(rules_.opening.needs)) return;
    if (rules_.armingDelay == 0ms) {
      arm();
    } else {
      // The timer hangs on the first button, so a delay needs a count of at least 1.
      buttons_.front()->after(rules_.armingDelay, [this] { arm(); });
    }
  }

 private:
  void arm() {
    for (int number = 1; number <= std::ssize(buttons_); ++number) {
      Clip& button = *buttons_[number - 1];
      if (rules_.press) rules_.opening.scriptMove(button, *rules_.press);
      button.arm(Gesture::Click, [this, &button, number] { tap(button, number); });
    }
  }

  void tap(Clip& button, int number) {
    game_.playSound(game_.design().sounds.tile);
    // The number goes in before the feedback, since PrefixLight judges the entry with this tap
    // included.
    entry_.push_back(number);
    showFeedback(button);
    const bool cluesSeen = allSet(rules_.opening.needs);
    const Answer::Verdict verdict = rules_.answer.judge(entry_, stage_, cluesSeen);
    // A wrong entry stays and grows: for the answer {1, 2}, the taps 2, 1, 2 give {2, 1, 2}, which
    // does not match.
    if (verdict == Answer::Verdict::Staged) entry_.clear();
    // attempt refuses while a needed clue flag is unset, and then the buttons stay armed.
    if (verdict == Answer::Verdict::Right && rules_.opening.attempt(lock_)) disarmAll(buttons_);
  }

  bool rightSoFar() const { return rules_.answer.couldBecome(entry_); }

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
        if (rules_.press) {
          perform(button, *rules_.press);
        } else {
          button.nextFrame();
        }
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
  std::size_t stage_ = 0;
};

}  // namespace

void ButtonOrderLock::install(ViewObject& object) const {
  opening.install<Buttons>(object, numbered(stem, 1), *this);
}

}  // namespace nightlatch
