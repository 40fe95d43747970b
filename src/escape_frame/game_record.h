#pragma once

#include <functional>
#include <optional>
#include <string>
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
  /// As many as a view has at most.
  int mostSpots() const { return mostSpots_; }
  /// Saves the pages found, which are numbered from 2 to `lastPage`.
  Declared declareCluePages(int lastPage);
  /// Keys that the stores of all tap-to-use games hold, and that nothing reads.
  Declared declareTapFormPlaceholders();
  /// Keys under which some stores hold handles, sounds and clips, which no later run could use.
  Declared declareHandlePlaceholders();

  // What a save must agree with, beyond each value being one that its field may have. A game
  // states a rule for each of its items, and may add rules of its own.

  /// What a rule has mended, in words for the log.
  using Mends = std::vector<std::string>;
  /// Mends the record where it can, says so in `mends`, and returns what it cannot mend.
  using Rule = std::function<std::optional<std::string>(Mends& mends)>;

  Declared declareRule(Rule rule);
  /// The item is held from when `taken` is set until all of `spent` are. Any of `spent` means that
  /// it was taken.
  Declared declareItem(int item, bool& taken, Flags spent);
  /// An item that comes and goes in a way of its own: it is held exactly while `held` says.
  Declared declareItem(int item, std::function<bool()> held);
  /// `count` pieces of the item are held: as many as have been taken and not yet placed. More
  /// places filled than pieces taken cannot say which pieces were, so nothing mends that.
  Declared declareCounted(int item, int& count, Flags pieces, Flags places);

  /// Whether a rule says when the item is held.
  bool declaresItem(int item) const;
  /// Mends the record in play where it breaks a rule. What cannot be mended, if anything.
  std::optional<std::string> keepRules(Mends& mends);
  /// Checks the save in `store`, which has no fault of its values, against the rules, and writes
  /// back what they mend. What cannot be mended, if anything. The record is left as for a new game.
  std::optional<std::string> mend(Store& store, Mends& mends);

  std::vector<int> array;    ///< the items held, newest first
  std::vector<int> clueArr;  ///< the pages of the clue book, newest first
  int lastFrame = 0;         ///< the view to resume in
  int ans = 0;               ///< the slot pressed last
  int TopCount = 0;          ///< the close-up that is open inside the view; 0 for none
  bool HitClip = false;      ///< such a close-up is open or opening
  bool clue_opened = false;  ///< the clue book is open

 private:
  /// Puts the item into the bar, or takes it out, as the rules say.
  void keepHeld(int item, bool held, Mends& mends);

  std::vector<Rule> rules_;
  std::vector<int> itemsRuled_;
  int mostSpots_ = 0;
};

}  // namespace nightlatch
