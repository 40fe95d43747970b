#include "games/Game1/Game1.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game1 {

Game1::Game1(GameHost host)
    : FrameA(std::move(host),
             {.library = "Game1",
              .store = "Pindle",
              .total = Item::Count,
              .scroller = InventoryScroller{.pages = 3},
              .finalPageDelay = 0ms},
             std::make_unique<MyVar1>()) {
  navigation().addRooms({
      {"main", by(&Game1::furnishAntechamber), "", "f1", "", {vars.puzzlesolved4}},
      {"f1", by(&Game1::furnishHall), "main", "f2", "main"},
      {"f2", by(&Game1::furnishVault), "f1", "", "f1"},
  });
  bar().declare(CountedItem{Item::Icon, vars.IconCount});
  bar().declare(CountedItem{Item::Eye, vars.EyeCount});
  itemCloseUps().add({{Item::Board, 2, by(&Game1::furnishBoard)}});
}

void Game1::furnishBoard(Clip& panel) { furnish(panel["content"], ClueView{1, vars.SizeClue_saw}); }

}  // namespace nightlatch::game1
