#include "escape_frame/locks/dial_lock.h"

#include <utility>

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

constexpr Duration kStageTime = 200ms;

class Dials {
 public:
  Dials(Clip& lock, DialLock rules)
      : lock_(lock),
        game_(GameBase::of(lock)),
        rules_(std::move(rules)),
        dials_(numberedChildren(lock, "d", rules_.answer.parts())),
        positions_(dials_.size(), rules_.cycling ? 0 : 1),
        verdictsAtRest_(dials_.size(), Answer::Verdict::Wrong) {
    for (std::size_t i = 0; i < dials_.size(); ++i) {
      if (rules_.cycling) scriptTurns(i);
      dials_[i]->arm(Gesture::Click, [this, i] { FunCall(i); });
    }
  }

 private:
  void scriptTurns(std::size_t i) {
    Clip& dial = *dials_[i];
    const DialLock::Cycling& cycling = *rules_.cycling;
    for (const Plays& turn : cycling.turns) {
      rules_.opening.scriptMove(dial, turn);
      if (cycling.testedAtRest) {
        dial.onFrame(turn.restAt, [this, i] {
          comeToRest(std::exchange(verdictsAtRest_[i], Answer::Verdict::Wrong));
        });
      }
    }
    dial.onFrame(cycling.turns.back().restAt, [&dial] { dial.gotoAndStop(1); });
  }

  /// A tap on a dial. It counts as it is made, even where the lock is tested once the dial rests:
  /// a solve is the player's from the tap on.
  void FunCall(std::size_t i) {
    game_.playSound(game_.design().sounds.tile);
    if (const auto& cycling = rules_.cycling) {
      perform(*dials_[i], cycling->turns[positions_[i]]);
      positions_[i] = (positions_[i] + 1) % static_cast<int>(cycling->turns.size());
    } else {
      dials_[i]->nextFrame();
      positions_[i] = dials_[i]->frame();
    }
    const Answer::Verdict verdict = DiscountFunDone();
    if (rules_.cycling && rules_.cycling->testedAtRest) {
      verdictsAtRest_[i] = verdict;
    } else {
      comeToRest(verdict);
    }
  }

  /// The goal test.
  Answer::Verdict DiscountFunDone() {
    const Answer::Verdict verdict =
        rules_.answer.judge(positions_, stage_, allSet(rules_.opening.needs));
    if (verdict != Answer::Verdict::Right) return verdict;
    if (!rules_.opening.claim()) return Answer::Verdict::Wrong;
    disarmAll(dials_);
    return verdict;
  }

  void comeToRest(Answer::Verdict verdict) {
    switch (verdict) {
      case Answer::Verdict::Wrong:
        break;
      case Answer::Verdict::Staged:
        startAfresh();
        break;
      case Answer::Verdict::Right:
        rules_.opening.open(lock_);
        break;
    }
  }

  /// After a state of a series: a moment to see it, and then the dials go back to their start.
  void startAfresh() {
    game_.DisabledFunc();
    lock_.after(kStageTime, [this] {
      game_.EnabledFunc();
      for (Clip* dial : dials_) dial->gotoAndStop(1);
      std::ranges::fill(positions_, rules_.cycling ? 0 : 1);
    });
  }

  Clip& lock_;
  GameBase& game_;
  DialLock rules_;
  std::vector<Clip*> dials_;
  std::vector<int> positions_;
  /// How far along a series it is.
  std::size_t stage_ = 0;
  /// What the last tap on each dial found, for when that dial comes to rest.
  std::vector<Answer::Verdict> verdictsAtRest_;
};

std::vector<int> framesOf(std::string_view answer, char first) {
  std::vector<int> frames;
  for (const char sign : answer) frames.push_back(sign - first + 1);
  return frames;
}

}  // namespace

std::vector<int> digits(std::string_view answer) { return framesOf(answer, '0'); }

std::vector<int> letters(std::string_view answer) { return framesOf(answer, 'A'); }

void DialLock::install(ViewObject& object) const { opening.install<Dials>(object, "d1", *this); }

}  // namespace nightlatch
