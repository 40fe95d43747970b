/*
 * Sets up three rooms in a row, the two items that the bar counts, and the close-up in which the
 * board shows its clue. What stands in a room is left to the furnish method named beside it.
 */
#include "games/Game1/Game1.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game1 {

Game1::Game1(GameHost host)
    : TapToUse(std::move(host),
               {.library = "Game1",
                .store = "Pindle",
                .total = Item::Count,
                .bar = {.scroller = InventoryScroller::byPages(3)},
                .finalPageDelay = 0ms},
               std::make_unique<MyVar1>()) {
  // The right arrow of "main" stays hidden until the track puzzle sets `puzzlesolved4`. From "f1"
  // and "f2" the left arrow and the back button lead to the same room.
  navigation().addRooms({
      {.label = "main",
       .furnish = by(&Game1::furnishAntechamber),
       .right = "f1",
       .rightNeeds = {vars.puzzlesolved4}},
      {.label = "f1",
       .furnish = by(&Game1::furnishHall),
       .left = "main",
       .right = "f2",
       .back = "main"},
      {.label = "f2", .furnish = by(&Game1::furnishVault), .left = "f1", .back = "f1"},
  });
  bar().declare(CountedItem{Item::Icon, vars.IconCount});
  bar().declare(CountedItem{Item::Eye, vars.EyeCount});
  // Looking at the board sets `SizeClue_saw`, which the lock of sizes in "f2" needs before it
  // opens.
  const Furnish board = holding("content", ClueView{1, vars.SizeClue_saw});
  itemCloseUps().add({{.item = Item::Board, .frame = 2, .furnish = board}});
}

}  // namespace nightlatch::game1
