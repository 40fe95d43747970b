#include "games/Game6/MyVar6.h"

namespace nightlatch::game6 {

MyVar6::MyVar6() : GameRecord(Item::Count) {
  declareCloseUpState(8);
  declareCluePages(kPaperPage);
  declareTapFormPlaceholders();
  declareHandlePlaceholders();
  declarePlaceholders({{"sizingMc", "null"}, {"NCount", "0"}, {"cnt", "0"}});
}

}  // namespace nightlatch::game6
