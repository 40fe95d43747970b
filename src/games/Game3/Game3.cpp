/*
 * Sets up a game of three rooms in which items are tapped and then used on objects. The
 * constructor hands the settings and a fresh `MyVar3` to the base, then registers rooms, special
 * items and item close-ups, all of which refer to flags in that record. The clue book is furnished
 * later, on the first view. The furnishings of the rooms are methods named here and run when a
 * room is shown.
 */
#include "games/Game3/Game3.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game3 {
namespace {

/// The art has four more than there are items.
constexpr int kSlots = 26;

}  // namespace

// The base receives the record first, and the member `vars` is bound to it before this body runs,
// so the flags can be used from here on.
Game3::Game3(GameHost host)
    : TapToUse(std::move(host),
               {.library = "Game3",
                .store = "murkoon",
                .total = kSlots,
                .flight = PickUpFlight::riseFromBelow(0, 50ms),
                .selectedUnderItsCloseUp = false},
               std::make_unique<MyVar3>()) {
  navigation().addRooms({
      {.label = "main", .furnish = by(&Game3::furnishGate), .right = "f1"},
      {.label = "f1", .furnish = by(&Game3::furnishCauldronYard), .right = "f2", .back = "main"},
      {.label = "f2", .furnish = by(&Game3::furnishPorch), .back = "f1"},
  });
  // Both items stay selected because they can be used more than once: the tokens by count, the
  // hammer on two objects. `MyVar3` lists the same two hammer flags, and the lists have to agree.
  bar().declare(CountedItem{.item = Item::Token, .count = vars.IconCount, .staysSelected = true});
  bar().declare(MultiUseItem{.item = Item::Hammer,
                             .uses = {vars.hammer_hitted1, vars.hammer_hitted2},
                             .staysSelected = true});
  addItemCloseUps();
}

void Game3::onFirstView() {
  furnish((*this)["book"],
          ClueBook{.pages = {{kSymbolsPage, vars.symbols_seen}, {kCatsPage, vars.cats_seen}}});
}

void Game3::addItemCloseUps() {
  // Each shows `item` on a frame of `panel`, and after its steps gives `product` in its place.
  const auto closeUp = [this](int item, int frame, int product, bool& taken, auto... steps) {
    // The reward goes after the steps, so it can be taken once they are done, and taking it
    // finishes the item that opened the close-up.
    const PickUp reward{product, taken, "pt1", itemCloseUps().finishing(item)};
    return ItemCloseUp{
        .item = item, .frame = frame, .furnish = holding("content", steps..., reward)};
  };
  const auto intoBowl = [](const char* area, int item, bool& used, Plays plays) {
    return ItemTarget{.area = area, .takes = item, .used = used, .plays = plays, .hint = "tft"};
  };

  // The three parts share one clip and follow on from each other: the hand rests at 11, the cotton
  // starts at 12 and rests at 22, and the coal runs from 23 to 54. A changed length in one shifts
  // the start of the next.
  ItemCloseUp bowl = closeUp(Item::Bowl, 6, Item::FiredBowl, vars.fired_bowl_taken,
                             intoBowl("w1", Item::Hand, vars.hand_hitted, {2, 10, 11}),
                             intoBowl("w2", Item::Cotton, vars.cotton_hitted, {12, 21, 22}),
                             intoBowl("w3", Item::Coal, vars.coal_hitted, {23, 53, 54}));
  bowl.shows = {vars.hand_hitted, vars.cotton_hitted, vars.coal_hitted};

  // Some products feed other entries: the sword frees the second piece of paper from the skull,
  // and that piece completes the first. The frames 2 to 6 are pages of one panel and must stay
  // distinct.
  itemCloseUps().add({
      closeUp(Item::Bottle, 2, Item::Solution, vars.solution_taken,
              CoverClip{"w1", vars.bottle_clicked, {2, 9, 10}}),
      closeUp(Item::PaperPiece1, 3, Item::Paper, vars.paper_taken,
              ItemTarget{"w1", Item::PaperPiece2, vars.paper_hitted2, {2, 18, 19}}),
      closeUp(Item::Bone, 4, Item::Hammer, vars.hammer_taken,
              ItemTarget{"w1", Item::Rod, vars.rod_hitted, {2, 12, 13}}),
      closeUp(Item::Skull, 5, Item::PaperPiece2, vars.paper_taken2,
              ItemTarget{"w1", Item::Sword, vars.sword_hitted, {2, 11, 12}}),
      bowl,
  });
}

}  // namespace nightlatch::game3
