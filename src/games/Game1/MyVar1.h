#pragma once

#include "escape_frame/game_record.h"

namespace nightlatch::game1 {

struct Item {
  enum { Stone = 1, Diamond, Icon, Ball, Lock, Rod, Eye, Board, Count = Board };
};

/// Game 1's progress. `_taken`: an item was picked up; `_hitted`: it was put in its place.
struct MyVar1 : GameRecord {
  MyVar1() : GameRecord(Item::Count) {
    declareCloseUpState(4);
    declareCluePages(1);  // the game has no book
    declareTapFormPlaceholders();
    declarePlaceholders({{"NCount", "0"}, {"cnt", "0"}});

    declareItem(Item::Stone, stone_taken, {stone_hitted});
    declareItem(Item::Diamond, diamond_taken, {diamond_hitted});
    declareCounted(Item::Icon, IconCount, {icon1_taken, icon2_taken, icon3_taken},
                   {icon1_hitted, icon2_hitted, icon3_hitted});
    declareItem(Item::Ball, ball_taken, {blue_hitted});
    declareItem(Item::Lock, lock_taken, {lock_hitted});
    declareItem(Item::Rod, rod_taken, {rod1_hitted});
    declareCounted(Item::Eye, EyeCount, {eye1_taken, eye2_taken, eye3_taken, eye4_taken},
                   {eye1_hitted, eye2_hitted, eye3_hitted, eye4_hitted});
    // Its clue opens the lock of sizes, which takes it.
    declareItem(Item::Board, board_taken, {puzzlesolved3});
  }

  // The live spots of "main", "f1" and "f2".
  SAVED_SPOTS(MArr1, 4);
  SAVED_SPOTS(MArr2, 2);
  SAVED_SPOTS(MArr3, 1);

  SAVED_COUNT(IconCount, 3);
  SAVED_COUNT(EyeCount, 4);

  SAVED_FLAGS(stone_taken, diamond_taken, ball_taken, lock_taken, rod_taken, board_taken);
  SAVED_FLAGS(icon1_taken, icon2_taken, icon3_taken);
  SAVED_FLAGS(eye1_taken, eye2_taken, eye3_taken, eye4_taken);

  SAVED_FLAGS(stone_hitted, diamond_hitted, lock_hitted);
  SAVED_FLAGS(icon1_hitted, icon2_hitted, icon3_hitted);
  SAVED_FLAGS(eye1_hitted, eye2_hitted, eye3_hitted, eye4_hitted);
  /// The ball lies on the track.
  SAVED_FLAGS(blue_hitted);
  /// The rod is in its slot; the piece that it freed has been dragged to its place.
  SAVED_FLAGS(rod1_hitted, rod2_hitted);

  /// The locks of runes, signs and sizes, and the track puzzle.
  SAVED_FLAGS(puzzlesolved1, puzzlesolved2, puzzlesolved3, puzzlesolved4);
  /// The exit door has been opened.
  SAVED_FLAGS(open1);
  SAVED_FLAGS(SizeClue_saw);
};

}  // namespace nightlatch::game1
