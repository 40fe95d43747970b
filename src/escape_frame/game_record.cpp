#include "escape_frame/game_record.h"

#include <limits>
#include <numeric>

namespace nightlatch {

std::vector<int> numbersUpTo(int last) {
  std::vector<int> numbers(last);
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

GameRecord::GameRecord(int itemCount) {
  declare("array", array, {{1, itemCount}});
  // Only the game knows its views, so it checks this one further.
  declare("lastFrame", lastFrame, {0, std::numeric_limits<int>::max()});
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
  declare("TopCount", TopCount, {0, mostSpots});
  return declareFlags("HitClip", {HitClip});
}

StateRecord::Declared GameRecord::declareCluePages(int lastPage) {
  declare("clueArr", clueArr, {{2, lastPage}, ListOf::Blank::Last});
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

}  // namespace nightlatch
