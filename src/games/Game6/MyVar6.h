#pragma once

#include <vector>

#include "escape_frame/game_record.h"

namespace nightlatch::game6 {

struct Item {
  // clang-format off
  enum {
    GiltKey = 1, RubyBox,  Shears,    JadeBox, Medal,  Eye,       Nut,   Pencil,  MusicBox,
    Gourd,       Melon,    Mask,      BronzeKey, Hand, Crank,     Knife, Bone,    Candle,
    Silver,      OnyxBox,  Rubies,    Shard,   Skull,  Wand,      MasterKey,
    Count = MasterKey
  };
  // clang-format on
};

/// The one page of the clue book.
inline constexpr int kPaperPage = 2;
/// The frames of `panel` that show the held gourd, melon and music box.
inline constexpr int kGourdFrame = 2;
inline constexpr int kMelonFrame = 3;
inline constexpr int kMusicBoxFrame = 4;

/// Game 6's progress. `_taken`: an item was picked up; `_hitted`: something was put in its place;
/// `open`: a cover, door or stage was opened; `puzzlesolved`: a lock; `_saw`: a clue was seen.
struct MyVar6 : GameRecord {
  MyVar6();

  /// The live spots of the hubs of "f1" to "f5", and of "main", whose third joins with the ladder.
  SAVED_SPOTS(MArr1, 5);
  SAVED_SPOTS(MArr2, 8);
  SAVED_SPOTS(MArr3, 3);
  SAVED_SPOTS(MArr4, 3);
  SAVED_SPOTS(MArr5, 2);
  std::vector<int> MArr6 = {1, 2};
  Declared MArr6Declared = declare("MArr6", MArr6, {{1, 3}, ListOf::Blank::First});

  SAVED_COUNT(IconCount, 2);
  SAVED_COUNT(EyeCount, 2);
  SAVED_COUNT(NutCount, 2);
  SAVED_COUNT(MaskCount, 5);
  /// The frame of `panel` that shows, 0 for none.
  SAVED_COUNT(InerCount, 4);

  SAVED_FLAGS(key1_taken, key2_taken, key3_taken, box1_taken, box2_taken, box3_taken, cutter_taken,
              icon1_taken, icon2_taken, eye1_taken, eye2_taken, nut1_taken, nut2_taken,
              pencil_taken, brown_taken, veg1_taken, veg2_taken, mask1_taken, mask2_taken,
              mask3_taken, mask4_taken, mask5_taken, hand_taken, knife_taken, bone1_taken,
              piece1_taken, handle_taken, silver_taken, red_taken, light_taken, magicstick_taken,
              skull_taken);
  SAVED_FLAGS(puzzlesolved1, puzzlesolved2, puzzlesolved3, puzzlesolved4, puzzlesolved5,
              puzzlesolved6, puzzlesolved7, puzzlesolved8);
  /// 1 pencil drawer, 2 desk drawer, 3 music box cabinet, 4 medal cover, 5 to 7 eye cabinet, 8
  /// mask cabinet, 9 silver cabinet, 10 nut press, 11 skull cabinet, 12 and 13 the ruby chest's
  /// covers, 14 mask box, 15 the ladder stands, 16 the mask board, 17 the crank turned.
  SAVED_FLAGS(open1, open2, open3, open4, open5, open6, open7, open8, open9, open10, open11, open12,
              open13, open14, open15, open16, open17);
  /// The paper has been taken from the third lock.
  SAVED_FLAGS(clue1_clicked);
  SAVED_FLAGS(pencil_hitted, icon1_hitted, icon2_hitted, key2_hitted, key1_hitted, key3_hitted,
              hand_hitted, knife1_hitted, knife2_hitted, light_hitted, silver_hitted, nut1_hitted,
              nut2_hitted, box1_hitted, box2_hitted, box3_hitted, handle1_hitted, mask1_hitted,
              mask2_hitted, mask3_hitted, mask4_hitted, mask5_hitted, red1_hitted, red2_hitted,
              red3_hitted, red4_hitted, cut_hitted, white1_hitted, white2_hitted, white3_hitted,
              white4_hitted, white5_hitted, magicstick_hitted);
  SAVED_FLAGS(CalClue_saw, clock1Clue_saw, clock2Clue_saw, clock3Clue_saw, clock4Clue_saw,
              Paper1Clue_saw);

  // Not saved: read again from the flags whenever a set is shown.

  /// All five pieces are in the bone altar; all three boxes in their shelf.
  bool altarFull = false;
  bool shelfFull = false;

 private:
  void declareItems();
  /// As `declareCounted`, but the last piece leaves the bar as a single item does: once the last
  /// place is filled the count stays at 1.
  void declareCountedEndingAtOne(int item, int& count, Flags pieces, Flags places);
};

}  // namespace nightlatch::game6
