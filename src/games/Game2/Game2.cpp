/*
 * Assembles the game and handles the vial that is filled twice. The constructor adds rooms and
 * item close-ups, then tells the bar which items are counted or used more than once. The first
 * view sets up the book and the holder and repairs an interrupted vial return.
 */
#include "games/Game2/Game2.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game2 {
namespace {

GameDesign::Sounds sounds() {
  return {.pickUp = "object", .slot = "", .use = "", .move = "button", .tile = "numtext"};
}

}  // namespace

Game2::Game2(GameHost host)
    : TapToUse(std::move(host),
               {.library = "Game2",
                .store = "murken",
                .total = Item::Count,
                .bar = {.scroller = InventoryScroller::byPages(5), .keepsItemsInView = false},
                .flight = PickUpFlight::riseFromBelow(-590.1),
                .selectedUnderItsCloseUp = false,
                .sounds = sounds(),
                .moveDelay = 10ms,
                .downDelay = 100ms,
                .newGameUnmutes = true},
               std::make_unique<MyVar2>()) {
  addGarden();
  addShed();
  addGraveyard();
  addGrove();
  addItemCloseUps();

  bar().declare(CountedItem{Item::Spider, vars.IconCount});
  bar().declare(CountedItem{Item::Ball, vars.IconCount1});
  bar().declare(CountedItem{Item::Ammo, vars.IconCount2});
  bar().declare(CountedItem{Item::Arrow, vars.IconCount3});
  bar().declare(CountedItem{Item::Fire, vars.IconCount4});
  bar().declare(MultiUseItem{Item::Knife, {vars.knife1_hit, vars.knife2_hit}});
  bar().declare(MultiUseItem{Item::Cross, {vars.cross_hit, vars.cross1_hit}});
}

void Game2::onFirstView() {
  (*this)["tmt.timer_txt"].setText("0:0");
  furnish((*this)["book"], ClueBook{.pages = {{kButtonsPage, vars.sskull}}});
  holder_.settle(*this);

  // The game may have been saved between the start of a reveal and the vial's return.
  const bool revealed = vars.click18 || vars.click19;
  // A started reveal earns the empty vial back only until the second filling is taken; the bar is
  // asked too, so that a vial already held is not added again.
  if (revealed && !vars.vil2_taken && !bar().holds(Item::Vial)) subtakeInv(Item::Vial);
}

// The flag belongs to the place, not the vial, so it does not record which vial was poured.
ItemTarget Game2::vialPlace(bool& poured) {
  return {.area = "w1",
          .takes = Item::FullVial1,
          .used = poured,
          .plays = jumpTo(2),
          .orTakes = Item::FullVial2};
}

void Game2::returnVial() {
  // After the first pouring one flag is still false and the vial returns; after the second both
  // are true and no filling remains.
  if (!(vars.vil1_hit && vars.vil2_hit)) subtakeInv(Item::Vial);
}

}  // namespace nightlatch::game2
