// The bar, played on Game 1.

#include "games/Game1/MyVar1.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using game1::Item;
using testing::ElementsAre;

// Plays the item bar of Game 1 and checks which items it shows, in what order and with what count.
// The tests act through scripted play or single taps, then read the bar back by position with
// laidOut, which settles first. A list therefore shows where the slots came to rest, not what the
// game's record says.
class InventoryTest : public GameFixture<1> {
 public:
  /// The items in the order in which their slots lie on the markers, once they rest.
  std::vector<int> laidOut() {
    settle();
    std::vector<int> items;
    for (int place = 0; place < Item::Count; ++place) {
      const Point marker = game().bar().content()[numbered("nn", place)].position();
      for (int item = 1; item <= Item::Count; ++item) {
        // An item whose slot lies on no marker is left out, and two slots on one marker both
        // appear, so an exact match of the list also catches overlaps.
        if (game().bar().slot(item).position() == marker) items.push_back(item);
      }
    }
    return items;
  }
  std::string countShown(int item) { return game().bar().slot(item)["gtxt"].text(); }
};

// Game 1 never holds more than its first page shows.
TEST_F(InventoryTest, TheScrollerStaysWhileTheBarShowsAllItHolds) {
  play("at main \n in view.hub \n tap eye");
  // Both checks follow every tap, as a scroll one way and back would end at 0 unnoticed.
  for (const char* button : {"mov_dwn", "mov_up1", "mov_up1"}) {
    tap(std::string("pannals.") + button);
    EXPECT_FALSE(inputLocked()) << button;
    EXPECT_EQ(game().bar().content().x(), 0) << button;
  }
}

TEST_F(InventoryTest, TheNewestItemComesFirstAndAUsedOneClosesItsGap) {
  play("at main \n in view.hub \n tap eye");
  tap("view.hub.stone");
  // The stone is still on its way here, so this tap takes nothing. The same tap works once laidOut
  // has let the flight end.
  tapOver("view.hub.icon");
  EXPECT_THAT(laidOut(), ElementsAre(Item::Stone, Item::Eye)) << "flights do not overlap";
  tap("view.hub.icon");
  EXPECT_THAT(laidOut(), ElementsAre(Item::Icon, Item::Stone, Item::Eye));
  playThrough("stone_hitted");
  EXPECT_THAT(laidOut(), ElementsAre(Item::Icon, Item::Eye));
}

TEST_F(InventoryTest, ACountedItemLeavesWithItsLastPieceAndComesBackWithTheNext) {
  playThrough("eye4_taken");
  EXPECT_THAT(laidOut(), ElementsAre(Item::Icon, Item::Eye));
  EXPECT_EQ(countShown(Item::Eye), "2");

  play("at f1 spot 1 \n use eye on view.hub.m1.mc1");
  EXPECT_EQ(countShown(Item::Eye), "1");
  EXPECT_FALSE(game().bar().selected(Item::Eye));

  // This spends the last icon, so its slot leaves the bar; the next one taken enters at the front,
  // counting from 1.
  play("at f1 spot 2 \n use scarab on view.hub.m2.mc1");
  EXPECT_THAT(laidOut(), ElementsAre(Item::Eye));
  play("at f1 \n tap view.hub.icon");
  EXPECT_THAT(laidOut(), ElementsAre(Item::Icon, Item::Eye));
  EXPECT_EQ(countShown(Item::Icon), "1");
}

}  // namespace
}  // namespace nightlatch
