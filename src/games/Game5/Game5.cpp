/*
 * Sets up a tap-to-use game: its settings and record, then its rooms, item close-ups and counted
 * items. The container ties several methods together. Its pumpkin flags are set by the sockets in
 * `furnishContainer`, and `container_` is settled when that panel closes and again on the first
 * view. The fourth pumpkin completes the set, and the resulting `pumkin_hit` is what the hearth's
 * shape lock needs.
 */
#include "games/Game5/Game5.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game5 {
namespace {

GameDesign::Sounds sounds() {
  return {.pickUp = "Button", .slot = "Button", .use = "Button", .move = "", .tile = ""};
}

}  // namespace

// The base receives the record first, and only then are `vars` and `container_` bound to it. The
// calls in the body use both, so they can't move into the base's arguments.
Game5::Game5(GameHost host)
    : TapToUse(std::move(host),
               {.library = "Game5",
                .store = "cauldrin",
                .total = Item::Count,
                .bar = {.scroller = InventoryScroller::byPages(3), .keepsItemsInView = false},
                .flight = PickUpFlight::riseFromBelow(0, 50ms),
                .selectedUnderItsCloseUp = false,
                .sounds = sounds(),
                .moveDelay = 10ms,
                .finalPageDelay = 0ms},
               std::make_unique<MyVar5>()) {
  addHearth();
  addCage();
  addLarder();
  addItemCloseUps();

  // Each item must be paired with the same counter as in `MyVar5::declareItems`; swapping two
  // would count spiders as eyes.
  bar().declare(CountedItem{Item::Eye, vars.IconCount});
  bar().declare(CountedItem{Item::Spider, vars.IconCount1});
  bar().declare(CountedItem{Item::Bone, vars.IconCount2});
  bar().declare(CountedItem{Item::Face, vars.IconCount3});
  bar().declare(CountedItem{Item::Diamond, vars.IconCount4});
}

void Game5::onFirstView() {
  // A game may have been saved with a pumpkin placed and the container not yet given.
  container_.settle(*this);
}

void Game5::addItemCloseUps() {
  // Opening the page is enough to set the flag that the sixteen-dial lock needs.
  const Furnish bookPage = [this](Clip&) { vars.bookknow = true; };
  itemCloseUps().add({
      {.item = Item::Container,
       .frame = 2,
       .furnish = by(&Game5::furnishContainer),
       .alsoOpenedBy = {Item::Pumpkin1, Item::Pumpkin2, Item::Pumpkin3, Item::Pumpkin4},
       .unless = container_.pieces,
       .closed = [this] { container_.settle(*this); },
       .shows = container_.pieces},
      {.item = Item::Book, .frame = 3, .furnish = bookPage},
  });
}

void Game5::furnishContainer(Clip& panel) {
  // With all four in, their carvings light up: the shapes of the lock on the hearth, in order.
  furnish(panel["content"], SocketSet{.area = "w1",
                                      .sockets = {{Item::Pumpkin1, vars.pumkin1_hit, "c1"},
                                                  {Item::Pumpkin2, vars.pumkin2_hit, "c2"},
                                                  {Item::Pumpkin3, vars.pumkin3_hit, "c3"},
                                                  {Item::Pumpkin4, vars.pumkin4_hit, "c4"}},
                                      .look = SocketLook::Appears,
                                      .complete = vars.pumkin_hit,
                                      .plays = jumpTo(2)});
}

}  // namespace nightlatch::game5
