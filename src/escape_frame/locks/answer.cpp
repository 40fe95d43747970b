#include "escape_frame/locks/answer.h"

#include <algorithm>

namespace nightlatch {

Answer Answer::anyOf(std::vector<State> states) { return {Kind::AnyOf, std::move(states), {}}; }

Answer Answer::inTurn(std::vector<State> states) { return {Kind::InTurn, std::move(states), {}}; }

Answer Answer::passing(Test test) { return {Kind::Passing, {}, std::move(test)}; }

Answer::Verdict Answer::judge(const State& state, std::size_t& stage, bool cluesSeen) const {
  switch (kind_) {
    case Kind::AnyOf:
      return std::ranges::count(states_, state) > 0 ? Verdict::Right : Verdict::Wrong;
    case Kind::Passing:
      return test_(state) ? Verdict::Right : Verdict::Wrong;
    case Kind::InTurn:
      if (stage >= states_.size() || state != states_[stage] || (stage == 0 && !cluesSeen)) {
        return Verdict::Wrong;
      }
      return ++stage == states_.size() ? Verdict::Right : Verdict::Staged;
  }
  return Verdict::Wrong;
}

bool Answer::couldBecome(const State& entry) const {
  return std::ranges::any_of(states_, [&](const State& state) {
    return std::ranges::mismatch(entry, state).in1 == entry.end();
  });
}

}  // namespace nightlatch
