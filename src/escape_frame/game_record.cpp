/*
 * Sets up the saved fields of a game's record, and checks that a save agrees with itself. The
 * declare functions run first: those for items and rules append closures to `rules_`, which hold
 * references to the flags and counts they compare. `mend` then loads a store, lets `keepRules` run
 * the closures until none of them changes anything, writes the result back if something was
 * mended, and resets the record. The closures also capture `this`, so a record must stay where it
 * was built once rules have been declared.
 */
#include "escape_frame/game_record.h"

#include "platform/display/clip.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace nightlatch {

// For 3 it gives 1, 2, 3, and for 0 an empty list. `last` must not be negative, since it becomes
// the unsigned size of the vector.
std::vector<int> numbersUpTo(int last) {
  std::vector<int> numbers(last);
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

GameRecord::GameRecord(int itemCount) {
  declare("array", array, {{1, itemCount}});
  // Only the game knows its views, so it checks this one further.
  declare("lastFrame", lastFrame, {0, std::numeric_limits<int>::max()});
  // Handed over as a function, so that the value is taken when it is asked for, not now, while it
  // is still 0.
  declareDerived("ans", [this] { return ans; });
  declarePlaceholders({{"gid", "0"},
                       {"min", R"("0")"},
                       {"sec", R"("0")"},
                       {"pFrame", "null"},
                       {"arr", "[]"},
                       {"ksk", "0"},
                       {"timerunss", "0"},
                       {"gesec", "0"}});
}

StateRecord::Declared GameRecord::declareCloseUpState(int mostSpots) {
  // Kept for `mostSpots()`, which answers 0 for a game that never declares this state.
  mostSpots_ = mostSpots;
  declare("TopCount", TopCount, {0, mostSpots});
  return declareFlags("HitClip", {HitClip});
}

StateRecord::Declared GameRecord::declareCluePages(int lastPage) {
  declare("clueArr", clueArr, {{2, lastPage}, ListOf::Blank::Last});
  // Worked out from the list each time, so the number cannot drift from the pages it counts.
  return declareDerived("ClueCount", [this] { return static_cast<int>(clueArr.size()); });
}

StateRecord::Declared GameRecord::declareTapFormPlaceholders() {
  return declarePlaceholders({{"backArray", "[]"},
                              {"puzzlearry", "[]"},
                              {"objectTaken", "0"},
                              {"sub", "0"},
                              {"mm", "0"},
                              {"menu_clicked", "false"}});
}

StateRecord::Declared GameRecord::declareHandlePlaceholders() {
  return declarePlaceholders({{"bgSndObj", "null"},
                              {"subSoundObj", "null"},
                              {"cleartimer", "null"},
                              {"anothermov", "null"},
                              {"dummymovieclip", "null"}});
}

// Rules run in the order of their declaration, and may run several times in one check. A rule must
// therefore add to `mends` only when it has changed something, or the passes in `keepRules` would
// not come to rest.
StateRecord::Declared GameRecord::declareRule(Rule rule) {
  rules_.push_back(std::move(rule));
  return {};
}

StateRecord::Declared GameRecord::declareItem(int item, bool& taken, Flags spent) {
  itemsRuled_.push_back(item);
  return declareRule([this, item, &taken, spent = std::move(spent)](Mends& mends) {
    // A set use flag is taken as proof that the item was once in hand, so `taken` is corrected and
    // the use stands. This comes before `keepHeld`, which relies on the corrected flag.
    if (!taken && anySet(spent)) {
      taken = true;
      mends.push_back(numbered("item ", item) + " was used, so it was taken");
    }
    keepHeld(item, taken && !allSet(spent), mends);
    return std::optional<std::string>();
  });
}

StateRecord::Declared GameRecord::declareItem(int item, std::function<bool()> held) {
  itemsRuled_.push_back(item);
  return declareRule([this, item, held = std::move(held)](Mends& mends) {
    keepHeld(item, held(), mends);
    return std::optional<std::string>();
  });
}

StateRecord::Declared GameRecord::declareCounted(int item, int& count, Flags pieces, Flags places) {
  itemsRuled_.push_back(item);
  return declareRule([this, item, &count, pieces = std::move(pieces),
                      places = std::move(places)](Mends& mends) -> std::optional<std::string> {
    // With three pieces taken and one placed, 2 are held: a saved count of 3 becomes 2, and the
    // item stays in the bar. With all three placed, the count becomes 0 and the item is taken out.
    const auto taken = std::ranges::count_if(pieces, std::identity{});
    const auto placed = std::ranges::count_if(places, std::identity{});
    if (placed > taken) {
      return numbered("item ", item) + " fills more places than there are pieces taken";
    }
    const int held = static_cast<int>(taken - placed);
    if (count != held) {
      mends.push_back(numbered("item ", item) + " counted " + std::to_string(count) + " for " +
                      std::to_string(held));
      count = held;
    }
    keepHeld(item, count > 0, mends);
    return std::nullopt;
  });
}

bool GameRecord::declaresItem(int item) const { return std::ranges::count(itemsRuled_, item) > 0; }

void GameRecord::keepHeld(int item, bool held, Mends& mends) {
  // Nothing is done or reported when the bar already agrees, which lets a later pass count as
  // quiet.
  if ((std::ranges::count(array, item) > 0) == held) return;
  if (held) {
    array.push_back(item);  // as the oldest, for want of knowing when it came
    mends.push_back(numbered("item ", item) + " put back into the bar");
  } else {
    std::erase(array, item);
    mends.push_back(numbered("item ", item) + " taken out of the bar");
  }
}

std::optional<std::string> GameRecord::keepRules(Mends& mends) {
  // A rule that sets a flag may undo the agreement of one before it. Flags are only ever set, so
  // the passes end, unless a game's own rules contradict each other.
  constexpr int kMostPasses = 8;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const std::size_t seen = mends.size();
    for (const Rule& rule : rules_) {
      if (auto fault = rule(mends)) return fault;
    }
    // Compares sizes rather than testing for an empty list, as the caller may pass in earlier
    // entries. The record counts as settled only after a whole pass without a mend, so one still
    // being mended in the eighth pass is refused.
    if (mends.size() == seen) return std::nullopt;
  }
  return "its rules never come to agree";
}

std::optional<std::string> GameRecord::mend(Store& store, Mends& mends) {
  readFrom(store);
  const std::size_t before = mends.size();
  const std::optional<std::string> fault = keepRules(mends);
  // After a fault the store keeps what it had, even if some rules had already mended the record in
  // memory. The reset below drops those changes.
  if (!fault && mends.size() != before) writeTo(store);
  reset_fun();
  return fault;
}

}  // namespace nightlatch
