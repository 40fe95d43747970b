#pragma once

#include "escape_frame/game_record.h"

namespace nightlatch::game8 {

struct Item {
  // clang-format off
  enum {
    Bone = 1, Icon,   Key,    Red,      Bottle, Knife,  Lens,   Button1, Stick,  Unused10,
    Button2,  Star,   Button3, Unused14, Hammer, Unused16, Feather, Hacksaw, Hand, Magic,
    Casket,   Ham,    Paper,  Fire,     Pot1,   Spring, Shovel, Pot2,    Rod,    Bag,
    Jug,      Gpot,   Count = Gpot
  };
  // clang-format on
};

/// Game 8's progress. `_taken`: an item was picked up; `_hitted`: it was dropped on its place;
/// `open`: a cover or a stage was opened; `puzzlesolved`: a lock or the board.
struct MyVar8 : GameRecord {
  MyVar8() : GameRecord(Item::Count) {
    declareHandlePlaceholders();
    declarePlaceholders({{"clueArr", R"([""])"},
                         {"sizingMc", "null"},
                         {"backArray", "[]"},
                         {"puzzlearry", "[]"},
                         {"objectTaken", "0"},
                         {"sub", "0"},
                         {"mm", "0"}});

    declareItem(Item::Bone, bone1_taken, {bone1_hitted});
    // Its two pieces share one slot, which counts those taken and not yet placed.
    declareCounted(Item::Icon, IconCount, {icon1_taken, icon2_taken}, {icon1_hitted, icon2_hitted});
    declareItem(Item::Key, key1_taken, {key1_hitted});
    declareItem(Item::Red, red_taken, {red_hitted});
    declareItem(Item::Bottle, bottle1_taken, {blood_hitted});
    declareItem(Item::Knife, knife_taken, {knife_hitted});
    // Used again and again, it leaves only when the board is solved.
    declareItem(Item::Lens, lens_taken, {puzzlesolved2});
    declareItem(Item::Button1, but1_taken, {but1_hitted});
    declareItem(Item::Stick, stick1_taken, {stick1_hitted});
    declareItem(Item::Button2, but2_taken, {but2_hitted});
    declareItem(Item::Star, star_taken, {star_hitted});
    declareItem(Item::Button3, but3_taken, {but3_hitted});
    declareItem(Item::Hammer, hammer_taken, {hammer_hitted});
    declareItem(Item::Feather, feather_taken, {feather_hitted});
    declareItem(Item::Hacksaw, hacksaw_taken, {hacksaw_hitted});
    declareItem(Item::Hand, hand_taken, {hand_hitted});
    declareItem(Item::Magic, magic_taken, {magi_hitted});
    // Given by what the hammer and the paper break open, without flags of their own: the flag of
    // that drop is set before the item comes, so a save in between must not lose it.
    declareItem(Item::Casket, [this] { return hammer_hitted && !spring_taken; });
    declareItem(Item::Fire, [this] { return paper_hitted && !fire_hitted; });
    declareItem(Item::Ham, ham_taken, {ham_hitted});
    declareItem(Item::Paper, paper1_taken, {paper_hitted});
    declareItem(Item::Pot1, pot1_taken, {pot1_hitted});
    declareItem(Item::Spring, spring_taken, {spring_hitted});
    declareItem(Item::Shovel, shovel_taken, {shovel_hitted});
    declareItem(Item::Pot2, pot2_taken, {pot2_hitted});
    declareItem(Item::Rod, rod_taken, {rod_hitted});
    declareItem(Item::Bag, bag_taken, {bag_hitted});
    // The jug's place says so by its cover.
    declareItem(Item::Jug, jug_taken, {open8});
    declareItem(Item::Gpot, gpot_taken, {gpot_hitted});
    for (const int never : {Item::Unused10, Item::Unused14, Item::Unused16}) {
      declareItem(never, [] { return false; });
    }
  }

  SAVED_COUNT(IconCount, 2);
  SAVED_FLAGS(stick1_taken, knife_taken, paper1_taken, bag_taken, bottle1_taken, icon1_taken,
              icon2_taken, bone1_taken, key1_taken, red_taken, lens_taken, but1_taken, but2_taken,
              but3_taken, star_taken, jug_taken, hammer_taken, feather_taken, hacksaw_taken,
              magic_taken, ham_taken, pot1_taken, pot2_taken, shovel_taken, rod_taken, gpot_taken,
              spring_taken, hand_taken);
  /// A key of the store that nothing sets.
  SAVED_FLAGS(skull_taken);
  /// The first dial lock, the board and the second dial lock.
  SAVED_FLAGS(puzzlesolved1, puzzlesolved2, puzzlesolved3);
  /// The icon cover; the leaf's four stages; the button cover; the cabinet; the jug's place; the
  /// feather, ham, rod and lens covers; the cover in front of the magic.
  SAVED_FLAGS(open1, open2, open3, open4, open5, open6, open7, open8, open9, open10, open11, open12,
              open13);
  SAVED_FLAGS(icon1_hitted, icon2_hitted, key1_hitted, red_hitted, blood_hitted, knife_hitted,
              bag_hitted, stick1_hitted, jug_hitted, star_hitted, lens_hitted, but1_hitted,
              but2_hitted, but3_hitted, feather_hitted, hacksaw_hitted, hand_hitted, hammer_hitted,
              paper_hitted, fire_hitted, pot1_hitted, pot2_hitted, spring_hitted, shovel_hitted,
              bone1_hitted, gpot_hitted, ham_hitted, rod_hitted, magi_hitted);
  /// The birds of the first lock have been seen.
  SAVED_FLAGS(BirdColor_saw);
};

}  // namespace nightlatch::game8
