/*
 * Tells the base record which values to keep and when each inventory item counts as held. An item
 * is held from the flag that gives it until the flag, or pair of flags, that ends its use. These
 * conditions have to agree with the places in the rooms that add and remove items.
 */
#include "games/Game7/MyVar7.h"

#include <algorithm>

namespace nightlatch::game7 {

MyVar7::MyVar7() : GameRecord(Item::Count) {
  declareHandlePlaceholders();
  declare("cframe", cframe, {0, 40});
  declareItems();
}

void MyVar7::declareItems() {
  // A save made while the shape board's window was open from a shape's slot: no window is open
  // when play goes on, and the board that its closing would have given is given now, first.
  declareRule([this](Mends& mends) -> std::optional<std::string> {
    if (win19) {
      win19 = false;
      mends.emplace_back("the shape board's window is no longer open");
    }
    // Erasing before inserting leaves the board in the list once, at the front: {19, 22} becomes
    // {35, 19, 22}, and so does {19, 35, 22}.
    if (one && !obj34Num) {
      obj34Num = true;
      std::erase(array, Item::Board);
      array.insert(array.begin(), Item::Board);
      mends.emplace_back("the shape board was given");
    }
    // The rule returns no message of its own; what it changed is told through `mends`.
    return std::nullopt;
  });
  // Ends with the eight-dial lock, whose solving also removes the board from the bar in addHut.
  declareItem(Item::Board, [this] { return obj34Num && !l8; });
  // Nothing gives these.
  declareItem(Item::Unused20, [] { return false; });
  declareItem(Item::Unused36, [] { return false; });
  declareItem(Item::Apple, apple_taken, {apple_hit});
  declareItem(Item::Key, key_taken, {key_hit});
  declareItem(Item::Drum, [this] { return drum_taken && !red3; });
  declareItem(Item::Thread, thread_taken, {thread_hit});
  // The ending flag is not always the namesake: Key1 ends with key2_hit, which the roots on the
  // landing set.
  declareItem(Item::Key1, key1_taken, {key2_hit});
  declareItem(Item::Axe, [this] { return axe_taken && !axe1_taken; });
  // The box stays until both things in it are out; with diamond2 set and gkey_taken not, it is
  // still held. Net1 below works alike.
  declareItem(Item::Box, [this] { return box_taken && !(diamond2 && gkey_taken); });
  declareItem(Item::Net, net_taken, {net_hit});
  declareItem(Item::Lstick, lstick_taken, {stick_hit});
  declareItem(Item::Star, star_taken, {star_hit});
  declareItem(Item::Paper, [this] { return paper_taken && !num2323; });
  declareItem(Item::Towel, towal_taken, {towal_hit});
  declareItem(Item::Key3, key3_taken, {key3_hit});
  declareItem(Item::Wstick, wstick_taken, {wwstick_hit});
  declareItem(Item::Doll, doll_taken, {doll_hit});
  declareItem(Item::Knife, knife_taken, {knife_hit});
  declareItem(Item::Thread1, [this] { return thread1_taken && !koki1_taken; });
  declareItem(Item::Fshape, fshape_taken, {sym1});
  declareItem(Item::Gkey, gkey_taken, {gkey_hit});
  declareItem(Item::Sshape, sshape_taken, {sym2});
  declareItem(Item::Paper1, [this] { return paper1_taken && !countclick; });
  declareItem(Item::Bstick, bstick_taken, {bstick_hit});
  declareItem(Item::Woodstick, woodstick_taken, {woods_hit});
  declareItem(Item::Cutter, cutter_taken, {cutter_hit});
  declareItem(Item::Net1, [this] { return net1_taken && !(ant2 && leg1); });
  declareItem(Item::Paper3, [this] { return paper3_taken && !puzzle; });
  // These two cross over: koki_hit is set by using Koki1 on the trap, while Koki itself ends with
  // lock_hit.
  declareItem(Item::Koki1, koki1_taken, {koki_hit});
  declareItem(Item::Koki, koki_taken, {lock_hit});
  declareItem(Item::Axe1, axe1_taken, {axe1_hit});
  // The first list holds the pieces taken, the second the sockets filled.
  declareCounted(Item::Diamond, DiamondCount, {diamond1, diamond2}, {diamond1_hit, diamond2_hit});
  declareCounted(Item::Ant, AntCount, {ant1, ant2}, {ant1_hit, ant2_hit});
  declareCounted(Item::Leg, LegCount, {leg1, leg2}, {leg1_hit, leg2_hit});
  declareCounted(Item::Red, RedCount, {red1, red2, red3}, {red1_hit, red2_hit, red3_hit});
}

}  // namespace nightlatch::game7
