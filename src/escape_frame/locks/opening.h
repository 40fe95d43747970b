#pragma once

#include <functional>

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
};

/// The children `stem` and 1, `stem` and 2, and so on up to `count`.
std::vector<Clip*> numberedChildren(const Clip& parent, std::string_view stem, std::size_t count);
void disarmAll(const std::vector<Clip*>& clips);

}  // namespace nightlatch
