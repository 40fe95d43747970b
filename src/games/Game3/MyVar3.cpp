#include "games/Game3/MyVar3.h"

namespace nightlatch::game3 {

MyVar3::MyVar3() : GameRecord(Item::Count) {
  declareCloseUpState(5);
  declareCluePages(kCatsPage);
  declareFlags("clue_opened", {clue_opened});
  declare("bgf", bgf, {1, 3});
  declareDerived("tcount", [this] { return bat_hitted + insect_hitted + rat_hitted; });
  declareDerived("arr1", [this] {
    std::vector<std::string> lines = feedingList();
    lines.insert(lines.begin(), "");
    return lines;
  });
  declareTapFormPlaceholders();
  declareHandlePlaceholders();
  declarePlaceholders({{"sizingMc", "null"},
                       {"DragClip", "false"},
                       {"panelFrame", "1"},
                       {"cframe", "1"},
                       {"tex1", "false"},
                       {"IconCount1", "0"},
                       {"IconCount2", "0"},
                       {"IconCount3", "0"}});
}

std::vector<std::string> MyVar3::feedingList() const {
  std::vector<std::string> lines{"Throw"};
  if (!bat_hitted) lines.emplace_back("Bat");
  if (!insect_hitted) lines.emplace_back("Insect");
  if (!spider_hitted) lines.emplace_back("Spider");
  if (!rat_hitted) lines.emplace_back("Rat");
  lines.resize(5);
  return lines;
}

}  // namespace nightlatch::game3
