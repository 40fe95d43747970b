#pragma once

#include <vector>

#include "escape_frame/state_record.h"

namespace nightlatch {

/// 1, 2, ... `last`.
std::vector<int> numbersUpTo(int last);

/// The part of a state record that the frame itself reads and writes. Each game adds its flags,
/// and saves as much of the close-up and book state as its store has keys for.
struct GameRecord : StateRecord {
  /// Items are numbered from 1 to `itemCount`.
  explicit GameRecord(int itemCount);

  /// Saves the open close-up, which is one of up to `mostSpots` in a view.
  Declared declareCloseUpState(int mostSpots);
  /// Saves the pages found, which are numbered from 2 to `lastPage`.
  Declared declareCluePages(int lastPage);
  /// Keys that the stores of all tap-to-use games hold, and that nothing reads.
  Declared declareTapFormPlaceholders();
  /// Keys under which some stores hold handles, sounds and clips, which no later run could use.
  Declared declareHandlePlaceholders();

  std::vector<int> array;    ///< the items held, newest first
  std::vector<int> clueArr;  ///< the pages of the clue book, newest first
  int lastFrame = 0;         ///< the view to resume in
  int ans = 0;               ///< the slot pressed last
  int TopCount = 0;          ///< the close-up that is open inside the view; 0 for none
  bool HitClip = false;      ///< such a close-up is open or opening
  bool clue_opened = false;  ///< the clue book is open
};

}  // namespace nightlatch
