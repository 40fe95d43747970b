#pragma once

#include "escape_frame/game_record.h"

namespace nightlatch::game7 {

struct Item {
  // clang-format off
  enum {
    Apple = 1, Key, Drum, Thread, Key1, Axe, Diamond, Box, Net, Lstick, Star, Paper, Towel, Key3,
    Wstick, Doll, Knife, Thread1, Fshape, Unused20, Gkey, Sshape, Paper1, Bstick, Ant, Woodstick,
    Cutter, Net1, Leg, Red, Paper3, Koki1, Koki, Axe1, Board, Unused36, Count = Unused36
  };
  // clang-format on
};

/// River Landing's progress. `_taken` says an item was taken, `_hit` that it was used; a piece of a
/// counted item has its own flag, and each socket its own `_hit`.
struct MyVar7 : GameRecord {
  MyVar7();

  /// The window open now, of any slot but the two shapes'. Never saved.
  bool windows = false;
  /// The frame that the open window leads back to.
  int cframe = 0;

  SAVED_COUNT(DiamondCount, 2);
  SAVED_COUNT(AntCount, 2);
  SAVED_COUNT(LegCount, 2);
  SAVED_COUNT(RedCount, 3);
  SAVED_FLAGS(diamond1, diamond2);
  SAVED_COUNT(shape3, 1);
  SAVED_COUNT(shape4, 1);
  SAVED_COUNT(shape5, 1);
  SAVED_FLAGS(leg1, leg2, ant1, ant2, red1, red2, red3);
  SAVED_COUNT(obj12Num, 1);
  /// The shape board has been given; the board's window was opened by a shape's slot.
  SAVED_FLAGS(obj34Num, win19);
  /// The clues of the stone lock and of the totem have been seen.
  SAVED_FLAGS(clueknow, numknow);
  SAVED_FLAGS(apple_taken, key_taken, thread_taken, drum_taken, key1_taken, axe_taken, box_taken,
              star_taken, net_taken, paper_taken, towal_taken, wstick_taken, key3_taken, doll_taken,
              fshape_taken, thread1_taken, sstick_taken, knife_taken, gkey_taken, sshape_taken,
              paper1_taken, bstick_taken, woodstick_taken, cutter_taken, lstick_taken, paper3_taken,
              net1_taken, koki_taken, axe1_taken, koki1_taken, book_taken);
  /// The hut has been entered: the bird no longer shows on the landing.
  SAVED_FLAGS(birdrr);
  /// Keys of the store that nothing sets.
  SAVED_FLAGS(shape1_hit, shape2_hit, shape3_hit, shape4_hit, shape5_hit, shape_hit, bun_hit,
              bun1_hit);
  SAVED_FLAGS(knife_hit, gkey_hit, key2_hit, apple_hit, key_hit, thread_hit);
  SAVED_FLAGS(red_hit, red1_hit, red2_hit, red3_hit, ant_hit, ant1_hit, ant2_hit, leg_hit, leg1_hit,
              leg2_hit);
  SAVED_FLAGS(star_hit, stick_hit, knife1_hit, knife2_hit, hand_hit);
  SAVED_FLAGS(doll_hit, towal_hit, bstick_hit, key3_hit, cutter_hit, net_hit, koki_hit, lock_hit,
              woods_hit, axe1_hit, wwstick_hit);
  SAVED_FLAGS(diamond_hit, diamond1_hit, diamond2_hit, wondow);
  SAVED_FLAGS(click1, click2, click3, click4, click5, click6, click7, click8, click9, click10,
              click11, click12, click13, click14, click18);
  /// The bird has the key; the boat has sailed.
  SAVED_FLAGS(birdreach, lionreach);
  /// The stone lock; never set; the eight-dial lock; the bird has flown off.
  SAVED_FLAGS(num2323, hand, l8, bird3, num36);
  /// The tile puzzle, the totem, the four-dial lock, the basket.
  SAVED_FLAGS(puzzle, countclick, num69, birdclick, num68, jadi, colorknow);
  /// The twin wheels and the drum's tiles are solved.
  SAVED_FLAGS(puzzle1, puzzle2);
  /// The shapes on the board: the first, the second, and any.
  SAVED_FLAGS(sym1, sym2, one);

 private:
  void declareItems();
};

}  // namespace nightlatch::game7
