#pragma once

#include "escape_frame/game_record.h"

namespace nightlatch::game9 {

struct Item {
  // clang-format off
  enum {
    Cloves = 1, Wheel, Pot,   Cloves1, Thread, Chair, Skull, Unused, Hammer, Paper,
    Key,        Bone,  Eye,   Sstick,  Key2,   Wood,  Knife, Sheet,  Uli,    Key3,
    Key4,       Count = Key4
  };
  // clang-format on
};

/// Game 9's progress. `_taken`: an item was picked up; `_hit`: it was dropped on its place; a
/// piece's own number is 1 once it was taken; `click`: something was tapped open or read.
struct MyVar9 : GameRecord {
  MyVar9() : GameRecord(Item::Count) {
    declareHandlePlaceholders();

    declareCounted(Item::Wheel, WheelCount, {wheel1, wheel2, wheel3},
                   {wheel1_hit, wheel2_hit, wheel3_hit});
    declareCounted(Item::Skull, SkullCount, {skull1, skull2, skull3},
                   {skull1_hit, skull2_hit, skull3_hit});
    declareItem(Item::Cloves, cloves_taken, {cloves_hit});
    // Its close-up gives the cloves of the pot, and it goes with them.
    declareItem(Item::Pot, pot_taken, {cloves1_taken});
    declareItem(Item::Cloves1, cloves1_taken, {cloves1_hit});
    declareItem(Item::Thread, thread_taken, {thread_hit});
    declareItem(Item::Chair, chair_taken, {chair_hit});
    declareItem(Item::Unused, [] { return false; });
    // A fourth strike cut short leaves it in the bar: the door is open all the same.
    declareItem(Item::Hammer, hammer_taken, {hammer1_hit, hammer2_hit, hammer3_hit, hammer4_hit});
    declareItem(Item::Paper, paper_taken, {nol});
    declareItem(Item::Key, key_taken, {key_hit});
    declareItem(Item::Bone, bone_taken, {bone_hit});
    declareItem(Item::Eye, eye_taken, {eye_hit});
    declareItem(Item::Sstick, sstick_taken, {sstick_hit});
    declareItem(Item::Key2, key2_taken, {key2_hit});
    declareItem(Item::Wood, wood_taken, {wood_hit});
    declareItem(Item::Knife, knife_taken, {knife1_hit, knife2_hit});
    // It serves both five-dial locks.
    declareItem(Item::Sheet, sheet_taken, {num74, ballmove});
    declareItem(Item::Uli, uli_taken, {uli1_hit, uli2_hit, uli3_hit, uli4_hit});
    declareItem(Item::Key3, key3_taken, {key3_hit});
    declareItem(Item::Key4, key4_taken, {key4_hit});
  }

  /// Kept by the store, though nothing reads them.
  SAVED_COUNT(obj37Num, 99);
  /// The wheels and skulls held.
  SAVED_COUNT(SkullCount, 3);
  SAVED_COUNT(WheelCount, 3);
  SAVED_COUNT(BlueCount, 99);
  SAVED_FLAGS_AS_NUMBERS(wheel1, wheel2, wheel3);
  SAVED_COUNT(coin4, 99);
  SAVED_COUNT(coin5, 99);
  SAVED_FLAGS_AS_NUMBERS(skull1, skull2, skull3);
  SAVED_COUNT(yellow2, 99);

  SAVED_FLAGS(pot_taken, cloves1_taken, thread_taken, chair_taken, hammer_taken, key_taken,
              bone_taken, sstick_taken, eye_taken, key2_taken, wood_taken, knife_taken, sheet_taken,
              cloves_taken, uli_taken, paper_taken, key4_taken, key3_taken);

  SAVED_FLAGS(cloves_hit, cloves1_hit, thread_hit);
  /// Four strikes of the hammer; the last was begun.
  SAVED_FLAGS(hammer1_hit, hammer2_hit, hammer3_hit, hammer4_hit, hammer_hit);
  SAVED_FLAGS(chair_hit, wheel_hit, wheel2_hit, wheel3_hit, wheel1_hit);
  /// The key was used in the shed door, whose copy in the yard has swung open since.
  SAVED_FLAGS(key_hit, key1_hit, bone_hit, sstick_hit);
  SAVED_FLAGS(knife_hit, knife1_hit, knife2_hit, wood_hit);
  SAVED_FLAGS(uli_hit, uli1_hit, uli2_hit, uli3_hit, uli4_hit, key2_hit);
  SAVED_FLAGS(skull1_hit, skull2_hit, skull3_hit, skull_hit, key3_hit, key4_hit, eye_hit);
  /// The locks, the board, and the key clip that the eye opens.
  SAVED_FLAGS(hndone, worddone, puzzle, shapedone, ballmove, num74, cc, nol, board);
  SAVED_FLAGS(click1, click2, click3, click4, click5, click6, click7, click8, click9, click10,
              click11, click12);
};

}  // namespace nightlatch::game9
