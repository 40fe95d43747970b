#pragma once

#include <string>
#include <vector>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// What every lock and puzzle does once the player has it right.
struct Opening {
  /// Its clue flags. Without them the right answer fails silently.
  Flags needs;
  bool& solved;
  Plays plays;
  /// Between the solve and the opening.
  Duration pause = 200ms;
  /// What the solve takes away: items, clue pages, spots.
  Action then;

  /// To be called when the answer is right. Whether the lock opens.
  bool attempt(Clip& lock) const;
  /// The first half of that, for a move that solves the lock but has yet to come to rest: from now
  /// on the solve is the player's, whichever way they leave and whenever the app ends. Whether it
  /// was solved now. Input stays as the move has it.
  bool claim() const;
  /// The second half, once the move has come to rest.
  void open(Clip& lock) const;
  /// Scripts a turn or press of one of the lock's parts. The one that solves the lock leaves input
  /// to the opening.
  void scriptMove(Clip& part, const Plays& move) const;

  /// Adds the lock as a step. Whenever it is shown unsolved it gets a new `Mechanism(lock, rules)`.
  /// That is attached to `part`, a child of the waiting frame, and so is gone when the parts are.
  template <class Mechanism, class... Rules>
  void install(ViewObject& object, const std::string& part, const Rules&... rules) const {
    Clip& lock = object.clip();
    object.await(solved, plays, [=, &lock] { lock[part].attach<Mechanism>(lock, rules...); });
  }
};

/// The children `stem` and 1, `stem` and 2, and so on up to `count`.
std::vector<Clip*> numberedChildren(const Clip& parent, std::string_view stem, std::size_t count);
void disarmAll(const std::vector<Clip*>& clips);

}  // namespace nightlatch
