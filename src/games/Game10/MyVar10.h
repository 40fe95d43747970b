#pragma once

#include <vector>

#include "escape_frame/game_record.h"

namespace nightlatch::game10 {

struct Item {
  // clang-format off
  enum {
    Ball = 1,     Marrow,       VanillaCake,  Doll,         ThirdHand,    Eye,
    Bone,         DollHand,     Button1,      Button2,      Button4,      Button3,
    DollHead,     Chocolate,    Matchbox,     Sponge,       FifthPlate,   BlackIcing,
    SugarSkull,   GreyIcing,    SecondSponge, MagicStick,   Broom,        Bowl,
    Heart,        Key,          Baby,         Lamp,         Ivory,        ThirdPhoto,
    FirstPhoto,   FourthPhoto,  SecondPhoto,  SecondHand,   ZPiece,       Dress,
    Knife,        WhiteRose,    RedBerry,     Straw,        Dust,         FirstPlate,
    SecondPlate,  YellowPlate,  SixthPlate,   Wheel,        Arrow,        RedRibbon,
    ThirdPlate,   Candle,       Unused51,     Brains,       Pumps,        Cucumber,
    FourthPlate,  Bow,          Pumpkin,      SmallPumpkin, CarrotSlices, Berry,
    FirstSeed,    SecondSeed,   Carrot,       Fire,         DollGhost,    SeedBowl,
    Unused67,     HornedSkull,  Leg,          BrainPlate,   Gherkin,      FirstHand,
    Count = FirstHand
  };
  // clang-format on
};

/// The frames of `panel` that show held items large.
struct PanelFrame {
  enum {
    Bow = 2,
    Pumpkin,
    SmallPumpkin,
    SeedBowl,
    Marrow,
    Carrot = 8,
    Dress = 10,
    Matchbox,
    FifthPlate,
    ZPiece,
    HornedSkull,
    Last = HornedSkull
  };
};

/// The pages of the clue book, by the frame of its page holder.
struct Page {
  enum { Bow = 2, FirstDials, Sequence, Lamps, Photos, Buttons, SecondDials, Last = SecondDials };
};

/// The views, by their frames.
inline constexpr int kFirstView = 4;
inline constexpr int kLastView = 15;

/// The Midnight Feast's progress. `_taken`: a thing was picked up; `_hitted`: something was put in
/// its place, or an item used; `open`: a cover or box was opened; `puzzlesolved`: a lock or puzzle;
/// `_clicked`: a clue page taken; `_saw`: a clue seen.
struct MyVar10 : GameRecord {
  MyVar10();

  /// The live spots of the hubs of "main", "f1", "f2", "f3", "f9" and "f11", and of the cupboard.
  SAVED_SPOTS(MArr1, 2);
  std::vector<int> MArr2 = {2, 3};
  Declared MArr2Declared = declare("MArr2", MArr2, {{1, 3}, ListOf::Blank::First});
  std::vector<int> MArr3 = {1, 2, 3, 4};
  Declared MArr3Declared = declare("MArr3", MArr3, {{1, 5}, ListOf::Blank::First});
  SAVED_SPOTS(MArr4, 10);
  SAVED_SPOTS(MArr5, 1);
  SAVED_SPOTS(MArr6, 2);
  SAVED_SPOTS(DArr1, 6);

  SAVED_COUNT(ChocoCount, 2);
  SAVED_COUNT(IvoryCount, 2);
  SAVED_COUNT(BlackCount, 2);
  SAVED_COUNT(CandleCount, 2);
  SAVED_COUNT(EyeCount, 2);
  SAVED_COUNT(RedCount, 4);
  SAVED_COUNT(GreyCount, 3);
  /// The frame of `panel` that shows, 0 for none.
  SAVED_COUNT(InerCount, PanelFrame::Last);

  SAVED_FLAGS(ball1_taken, veg1_taken, but1_taken, but2_taken, but3_taken, but4_taken, broom_taken,
              bowl_taken, photo1_taken, photo2_taken, photo3_taken, photo4_taken, matchbox_taken,
              cake1_taken, cake2_taken, brain_taken, seed1_taken, choco1_taken, choco2_taken,
              ivory1_taken, ivory2_taken, black1_taken, black2_taken, dress_taken, knife_taken,
              bow_taken, white_taken, wheel_taken, red_taken, heart_taken, light_taken,
              candle1_taken, candle2_taken, pumpkin1_taken, pumpkin2_taken, key1_taken, baby_taken,
              hand1_taken, hand2_taken, hand3_taken, eye1_taken, eye2_taken, red1_taken, red2_taken,
              red3_taken, red4_taken, carrot1_taken, fire_taken, yellow_taken);
  SAVED_FLAGS(plate1_taken, plate2_taken, plate3_taken, plate4_taken, plate5_taken, plate6_taken,
              pumps_taken, cucu_taken, car_taken, brains_taken, magicstick_taken, leg_taken,
              doll1_taken, vennila_taken, brown_taken, skull2_taken, skull3_taken, grey1_taken,
              grey2_taken, grey3_taken, bone_taken, dollhand1_taken, greencucu_taken, splate_taken,
              seed2_taken, berry_taken, dust_taken, zpiece_taken, arrow_taken, dollhead_taken,
              dollghost_taken);
  /// 1 HELP, 2 4235, 3 the Z grid, 4 the bow lock, 5 1437, 6 CLOSE, 7 the lamps, 8 the photo row,
  /// 9 the button row, 10 the sequence, 11 the wheels, 13 the bow shot; 12 is never set.
  SAVED_FLAGS(puzzlesolved1, puzzlesolved2, puzzlesolved3, puzzlesolved4, puzzlesolved5,
              puzzlesolved6, puzzlesolved7, puzzlesolved8, puzzlesolved9, puzzlesolved10,
              puzzlesolved11, puzzlesolved12, puzzlesolved13);
  /// 1 the box of button 2, 2 the box of page 3, 3 the two-hand box, 4 and 5 the matchbox, 6 the
  /// plate rack, 7 the red box, 9 the straw box; 8 and 10 are never set.
  SAVED_FLAGS(open1, open2, open3, open4, open5, open6, open7, open8, open9, open10);
  /// Pages taken: 1 page 3, 2 page 7, 3 page 4, 4 page 8, 5 page 5, 7 page 6; 6 is never set.
  SAVED_FLAGS(clue1_clicked, clue2_clicked, clue3_clicked, clue4_clicked, clue5_clicked,
              clue6_clicked, clue7_clicked);
  SAVED_FLAGS(broom_hitted, knife1_hitted, knife2_hitted, knife3_hitted, knife4_hitted,
              knife5_hitted, knife6_hitted, knife7_hitted, white_hitted, red_hitted, light_hitted,
              key1_hitted, baby_hitted, hand1_hitted, hand2_hitted, fire1_hitted, fire2_hitted,
              fire3_hitted, fire4_hitted, fire5_hitted, fire6_hitted, fire7_hitted, fire8_hitted,
              fire9_hitted, fire10_hitted, fire11_hitted, fire12_hitted, fire13_hitted,
              fire14_hitted, candle1_hitted, candle2_hitted, plate1_hitted, plate2_hitted,
              plate3_hitted, plate4_hitted, plate5_hitted, plate6_hitted, plate7_hitted);
  SAVED_FLAGS(ivory1_hitted, ivory2_hitted, veg1_hitted, veg2_hitted, veg3_hitted, red1_hitted,
              red2_hitted, red3_hitted, red4_hitted, magic1_hitted, magic2_hitted, magic3_hitted,
              magic4_hitted, magic5_hitted, magic6_hitted, magic7_hitted, doll1_hitted,
              heart_hitted, straw_hitted, whitecake_hitted, cak1_hitted, cak2_hitted, choco1_hitted,
              choco2_hitted, black1_hitted, black2_hitted, whiteSkull_hitted, grey1_hitted,
              grey2_hitted, grey3_hitted, bone_hitted, but1_hitted, but2_hitted, but3_hitted,
              but4_hitted, cars_hitted, greens_hitted, berry_hitted, seed1_hitted);
  SAVED_FLAGS(seed2_hitted, dust_hitted, leg_hitted, wheel_hitted, ball1_hitted, photo1_hitted,
              photo2_hitted, photo3_hitted, photo4_hitted, bowl_hitted, eye1_hitted, eye2_hitted,
              arrow_hitted, dollhand1_hitted, dollhand2_hitted, dollhead_hitted, dollghost_hitted);
  SAVED_FLAGS(N5Clue_saw, N4235Clue_saw, N8589Clue_saw, N110011Clue_saw, NRGBYClue_saw,
              NYGPBClue_saw, N1437Clue_saw, ZClue_saw, CLOSEClue_saw);

  // Not saved.

  /// A compartment of the cupboard is open.
  bool FdClip = false;
  /// Read again from the flags whenever their close-ups show.
  bool marrowEmptied = false;
  bool dollWhole = false;
  bool handsPlaced = false;
  bool platesRacked = false;
  bool platePair = false;
  bool stewFull = false;
  bool seedsSown = false;
  bool cakesIn = false;
  bool darkLayerIn = false;
  bool buttonsIn = false;
  /// The magic stick is at work in the kitchen's hollow.
  bool stickWorking = false;

 private:
  void declareItems();
  void declareItemCloseUps();
};

}  // namespace nightlatch::game10
