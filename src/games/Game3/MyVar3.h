#pragma once

#include <string>
#include <vector>

#include "escape_frame/game_record.h"

namespace nightlatch::game3 {

struct Item {
  // clang-format off
  enum {
    Rod = 1,  Fish,   Bone, Spider, Token, Pumpkin, Cotton,    Hand,  Skull,       Bottle,
    Solution, Hammer, Hook, Stick,  Coal,  Bowl,    FiredBowl, Sword, PaperPiece2, PaperPiece1,
    Paper,    Key,    Count = Key
  };
  // clang-format on
};

inline constexpr int kSymbolsPage = 2;
inline constexpr int kCatsPage = 3;

/// Game 3's progress. `_taken`: an item was picked up; `_hitted`: it was put in its place;
/// `_clicked`: something was opened; `_seen`: a clue was; `_used`: its lock is solved.
struct MyVar3 : GameRecord {
  MyVar3();

  /// The feeding puzzle's list: "Throw", the creatures still wanted, and an empty line for each
  /// that has been given.
  std::vector<std::string> feedingList() const;

  /// The tokens held.
  SAVED_COUNT(IconCount, 3);
  SAVED_FLAGS(round_taken1, round_taken2, round_taken3);
  SAVED_FLAGS(round_hitted1, round_hitted2, round_hitted3, all_round_hitted);

  SAVED_FLAGS(rod_taken, fish_taken, bone_taken, spider_taken, pumpkin_taken, cotton_taken,
              hand_taken, skull_taken, bottle_taken, solution_taken, hammer_taken, hook_taken,
              stick_taken, coal_taken, bowl_taken, fired_bowl_taken, sword_taken, key_taken);
  /// The two pieces, and the joined paper.
  SAVED_FLAGS(paper_taken1, paper_taken2, paper_taken);

  SAVED_FLAGS(rod_hitted, pumpkin_hitted, cotton_hitted, hand_hitted, hook_hitted, stick_hitted,
              coal_hitted, fired_bowl_hitted, sword_hitted, key_hitted);
  /// The hammer on its target, and on the drum.
  SAVED_FLAGS(hammer_hitted1, hammer_hitted2);
  /// The second piece on the first; the joined paper in its frame, and turned there.
  SAVED_FLAGS(paper_hitted2, paper_hitted, paper_turned);
  SAVED_FLAGS(doll_clicked, box_clicked, drum_clicked, bottle_clicked);

  /// The "smiley" lock is the pumpkin lock, and 43215 the order of its faces.
  SAVED_FLAGS(num_43215_seen, smiley_seen, smiley_used, num_1234_seen, num_1234_used);
  SAVED_FLAGS(num_9378_seen, num_9378_used, trick_seen, trick_used);
  SAVED_FLAGS(symbols_seen, symbols_used, cats_seen, cats_used);
  /// The symbols page and the cats page have been taken.
  SAVED_FLAGS(clue1_clicked, clue2_clicked);

  /// The drag puzzle: its piece is placed; its hint has played since the last miss.
  SAVED_FLAGS(bone_hitted, tex);
  /// The rock has been opened as a close-up; its maze is solved.
  SAVED_FLAGS(rock_zooms, puzzle_solved);
  /// The feeding puzzle: the fish is at the hole, and the rat has come out.
  SAVED_FLAGS(fish_hitted, rat_calls);
  /// The four creatures have been given; then the solution.
  SAVED_FLAGS(bat_hitted, insect_hitted, rat_hitted, spider_hitted, all_insect_hitted,
              bottle_hitted);
  /// Two pumpkins that are there to be poked.
  SAVED_FLAGS(pumpkin_moved, pumpkin_rotate);

  /// 3 once "f1" has been shown.
  int bgf = 1;
};

}  // namespace nightlatch::game3
