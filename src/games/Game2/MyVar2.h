#pragma once

#include "escape_frame/game_record.h"

namespace nightlatch::game2 {

/// Like items are numbered as their `_taken` flags are.
struct Item {
  // clang-format off
  enum {
    Eye1 = 1, Feather1,  Feather2, Stick,    Spider,    Holder, Ball,     Hammer,    Cross,    Shovel,
    Bone1,    Knife,     Egg4,     Egg2,     Egg3,      Egg1,   Wood,     Feather3,  Eye2,     Pumpkin,
    Eye3,     Skull,     Ammo,     Bone2,    Arrow,     Eye4,   Feather4, Vial,      Feather5, Oil,
    Eye5,     Feather6,  Broom,    Ham,      HamPieces, Quill,  Fire,     FullVial1, FullVial2,
    Mushroom, Key,       Count = Key
  };
  // clang-format on
};

/// The book's one page, which gives the order of the buttons in "f1".
inline constexpr int kButtonsPage = 2;

/// Game 2's progress. `_taken`: an item was picked up; `_hit`: it was put in its place.
struct MyVar2 : GameRecord {
  MyVar2() : GameRecord(Item::Count) {
    declareCloseUpState(0);
    declareCluePages(kButtonsPage);
    declareFlags("clue_opened", {clue_opened});
    declareTapFormPlaceholders();
    declarePlaceholders({{"DragClip", "false"}, {"panelFrame", "1"}, {"cframe", "1"}});
    declareDerived("bgf", [this] { return numknow ? 3 : 1; });
    declareDerived("obj6Num", [this] { return cccc ? 1 : 0; });
    declareItems();
  }

  /// An item that opens a close-up is spent once what it makes there has been taken.
  void declareItems() {
    declareItem(Item::Eye1, eye1_taken, {eye2_hit});
    declareItem(Item::Feather1, feather1_taken, {feather5_hit});
    declareItem(Item::Feather2, feather2_taken, {feather6_hit});
    declareItem(Item::Stick, stick_taken, {stick_hit});
    declareCounted(Item::Spider, IconCount, {spider1, spider2}, {spider1_hit, spider2_hit});
    // Given when its close-up is first left with a feather in it; the quill takes it.
    declareItem(Item::Holder, cccc, {feather_taken});
    declareCounted(Item::Ball, IconCount1, {ball1, ball2}, {ball1_hit, ball2_hit});
    declareItem(Item::Hammer, hammer_taken, {hams_hit});
    declareItem(Item::Cross, cross_taken, {cross_hit, cross1_hit});
    declareItem(Item::Shovel, shavel_taken, {shavel_hit});
    declareItem(Item::Bone1, bone1_taken, {bone1_hit});
    declareItem(Item::Knife, knife_taken, {knife1_hit, knife2_hit});
    declareItem(Item::Egg4, egg4_taken, {egg1_hit});
    declareItem(Item::Egg2, egg2_taken, {egg2_hit});
    declareItem(Item::Egg3, egg3_taken, {egg3_hit});
    declareItem(Item::Egg1, egg1_taken, {egg4_hit});
    declareItem(Item::Wood, wood_taken, {wood_hit});
    declareItem(Item::Feather3, feather3_taken, {feather1_hit});
    declareItem(Item::Eye2, eye2_taken, {eye3_hit});
    declareItem(Item::Pumpkin, pumkin_taken, {ball2});
    declareItem(Item::Eye3, eye3_taken, {eye1_hit});
    declareItem(Item::Skull, skull_taken, {skull_hit});
    declareCounted(Item::Ammo, IconCount2, {ambu1, ambu2}, {ambu1_hit, ambu2_hit});
    declareItem(Item::Bone2, bone2_taken, {bone2_hit});
    declareCounted(Item::Arrow, IconCount3, {arrow1, arrow2}, {arrow1_hit, arrow2_hit});
    declareItem(Item::Eye4, eye4_taken, {eye5_hit});
    declareItem(Item::Feather4, feather4_taken, {feather4_hit});
    // Filled in its close-up, and back again once the first filling has been poured and its reveal
    // has begun, for the second.
    declareItem(Item::Vial, [this] {
      return (vil_taken && !vil1_taken) || ((click18 || click19) && !vil2_taken);
    });
    declareItem(Item::Feather5, feather5_taken, {feather3_hit});
    declareItem(Item::Oil, oil_taken, {arrow2});
    declareItem(Item::Eye5, eye5_taken, {eye4_hit});
    declareItem(Item::Feather6, feather6_taken, {feather2_hit});
    declareItem(Item::Broom, broom_taken, {broom_hit});
    declareItem(Item::Ham, ham_taken, {hams_taken});
    declareItem(Item::HamPieces, hams_taken, {hams1_hit});
    declareItem(Item::Quill, feather_taken, {feather_hit});
    declareCounted(Item::Fire, IconCount4, {fire1, fire2}, {fire1_hit, fire2_hit});
    // Either filled vial may be poured at either place, the first one first.
    declareItem(Item::FullVial1, [this] { return vil1_taken && !vil1_hit && !vil2_hit; });
    declareItem(Item::FullVial2, [this] { return vil2_taken && !(vil1_hit && vil2_hit); });
    declareItem(Item::Mushroom, mushroom_taken, {muskroom_hit});
    declareItem(Item::Key, finalkey_taken, {key_hit});
  }

  // The spiders, balls, pieces of ammo, arrows and fires held, and which of them have been taken.
  SAVED_COUNT(IconCount, 2);
  SAVED_COUNT(IconCount1, 2);
  SAVED_COUNT(IconCount2, 2);
  SAVED_COUNT(IconCount3, 2);
  SAVED_COUNT(IconCount4, 2);
  SAVED_FLAGS(spider1, spider2, ball1, ball2, ambu1, ambu2, arrow1, arrow2, fire1, fire2);

  SAVED_FLAGS(eye1_taken, eye2_taken, eye3_taken, eye4_taken, eye5_taken);
  SAVED_FLAGS(feather1_taken, feather2_taken, feather3_taken, feather4_taken, feather5_taken,
              feather6_taken);
  SAVED_FLAGS(egg1_taken, egg2_taken, egg3_taken, egg4_taken, bone1_taken, bone2_taken);
  SAVED_FLAGS(cross_taken, hammer_taken, shavel_taken, knife_taken, broom_taken, wood_taken,
              stick_taken, pumkin_taken, skull_taken, oil_taken, ham_taken, mushroom_taken,
              finalkey_taken);
  /// The ham's pieces; the quill; the empty vial, and its two fillings.
  SAVED_FLAGS(hams_taken, feather_taken, vil_taken, vil1_taken, vil2_taken);

  SAVED_FLAGS(stick_hit, shavel_hit, wood_hit, key_hit);
  /// The hammer on the ham; the ham's pieces on the pumpkin; the quill on its place.
  SAVED_FLAGS(hams_hit, hams1_hit, feather_hit);
  /// The knife on the door of "f1" and in "f16"; the cross on the devil and on the evil.
  SAVED_FLAGS(knife1_hit, knife2_hit, cross_hit, cross1_hit);
  // The sockets of nest, ball socket and holder; the last flag of each says that all are filled.
  SAVED_FLAGS(egg1_hit, egg2_hit, egg3_hit, egg4_hit, egg_hit);
  SAVED_FLAGS(ball1_hit, ball2_hit, ball_hit);
  SAVED_FLAGS(feather1_hit, feather2_hit, feather3_hit, feather4_hit, feather5_hit, feather6_hit,
              feathers_hit);
  /// Ammo in the oil; fire in the vial; a full vial poured in "f1" and in "main".
  SAVED_FLAGS(ambu1_hit, ambu2_hit, fire1_hit, fire2_hit, vil1_hit, vil2_hit);

  // The altar.
  SAVED_FLAGS(muskroom_hit, skull_hit, bone1_hit, bone2_hit, spider1_hit, spider2_hit);
  SAVED_FLAGS(eye1_hit, eye2_hit, eye3_hit, eye4_hit, eye5_hit, arrow1_hit, arrow2_hit);
  /// It has everything but the broom; it has the broom; the key has appeared; so has its glow.
  SAVED_FLAGS(allhit, broom_hit, broom1_hit, broom3_hit);

  /// Solved: the two digit locks, the colour and hand locks, the buttons, the tiles.
  SAVED_FLAGS(num8135, num9468, colordone, hand, countclick, puzzle);
  /// Seen: the clues of 9468, of the colours, of the hands and of the buttons.
  SAVED_FLAGS(numknow, colorknow, handclue, sskull);
  /// The clue paper is in the book; the evil's death has begun; the holder has been given.
  SAVED_FLAGS(clue1_clicked, cc, cccc);
  /// Covers opened and reveals started; each stands beside its object in the rooms' files.
  SAVED_FLAGS(click1, click2, click6, click8, click9, click10, click11, click13, click14, click15,
              click16, click17, click18, click19);
  /// Keys of the store that nothing sets.
  SAVED_FLAGS(click3, click4, click5, click7, click12, broom2_hit, clue2_clicked);
};

}  // namespace nightlatch::game2
