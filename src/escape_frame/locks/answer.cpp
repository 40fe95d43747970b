/*
 * Judges the state that a lock reports. The factories fill the same states_ vector, but each kind
 * reads it differently: as alternatives, as a series, or as the allowed values of each part.
 * Progress along a series is kept in the caller's `stage`.
 */
#include "escape_frame/locks/answer.h"

#include <algorithm>

namespace nightlatch {

Answer Answer::anyOf(std::vector<State> states) { return {Kind::AnyOf, std::move(states), {}}; }

Answer Answer::inTurn(std::vector<State> states) { return {Kind::InTurn, std::move(states), {}}; }

Answer Answer::eachAmong(std::vector<State> valuesOfEachPart) {
  return {Kind::EachAmong, std::move(valuesOfEachPart), {}};
}

Answer Answer::passing(Test test) { return {Kind::Passing, {}, std::move(test)}; }

std::size_t Answer::parts() const {
  // Here the outer list has one entry per part: {{1, 2}, {3}} means two parts, the first taking 1
  // or 2.
  if (kind_ == Kind::EachAmong) return states_.size();
  return states_.empty() ? 0 : states_.front().size();
}

Answer::Verdict Answer::judge(const State& state, std::size_t& stage, bool cluesSeen) const {
  switch (kind_) {
    case Kind::AnyOf:
      return std::ranges::count(states_, state) > 0 ? Verdict::Right : Verdict::Wrong;
    case Kind::Passing:
      return test_(state) ? Verdict::Right : Verdict::Wrong;
    case Kind::EachAmong: {
      const auto among = [](int value, const State& values) {
        return std::ranges::count(values, value) > 0;
      };
      const bool right =
          state.size() == states_.size() && std::ranges::equal(state, states_, among);
      return right ? Verdict::Right : Verdict::Wrong;
    }
    case Kind::InTurn:
      // The range test comes first, as it guards the index into states_.
      if (stage >= states_.size() || state != states_[stage] || (stage == 0 && !cluesSeen)) {
        return Verdict::Wrong;
      }
      // With two states, the first match raises stage to 1 and is Staged; the second raises it to
      // 2 and is Right.
      return ++stage == states_.size() ? Verdict::Right : Verdict::Staged;
  }
  return Verdict::Wrong;
}

bool Answer::couldBecome(const State& entry) const {
  if (kind_ == Kind::EachAmong || kind_ == Kind::Passing) return true;
  return std::ranges::any_of(states_, [&](const State& state) {
    // A prefix test: {3, 1} fits {3, 1, 2}, but {3, 2} does not, nor does an entry longer than the
    // state.
    return std::ranges::mismatch(entry, state).in1 == entry.end();
  });
}

}  // namespace nightlatch
