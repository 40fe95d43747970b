#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

namespace nightlatch {

/// What opens a lock, said alike for dials, ordered buttons and boards. A lock hands it the state
/// of its parts after every move: the dials' positions, the buttons tapped so far, the frames of
/// its tiles or lamps.
class Answer {
 public:
  using State = std::vector<int>;
  using Test = std::function<bool(const State&)>;

  /// What a move has done.
  enum class Verdict {
    Wrong,
    /// The state was the next of a series: the parts start afresh for the one after it.
    Staged,
    Right,
  };

  /// Exactly this.
  Answer(State exact) : states_{std::move(exact)} {}  // NOLINT: reads as a table entry
  Answer(std::initializer_list<int> exact) : states_{State(exact)} {}
  /// Any one of these.
  static Answer anyOf(std::vector<State> states);
  /// These one after another, each from fresh parts. Clue flags are wanted for the first.
  static Answer inTurn(std::vector<State> states);
  /// Each part shows one of its own values, in any mix.
  static Answer eachAmong(std::vector<State> valuesOfEachPart);
  /// Whatever passes the test.
  static Answer passing(Test test);

  /// `stage` counts the states of a series reached since the lock was shown.
  Verdict judge(const State& state, std::size_t& stage, bool cluesSeen) const;
  /// Whether the entry so far can still become a right one.
  bool couldBecome(const State& entry) const;
  /// How many parts a state has. None for a test.
  std::size_t parts() const;

 private:
  enum class Kind { AnyOf, InTurn, EachAmong, Passing };

  Answer(Kind kind, std::vector<State> states, Test test)
      : kind_(kind), states_(std::move(states)), test_(std::move(test)) {}

  Kind kind_ = Kind::AnyOf;
  std::vector<State> states_;
  Test test_;
};

}  // namespace nightlatch
