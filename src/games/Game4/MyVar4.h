#pragma once

#include "escape_frame/game_record.h"

namespace nightlatch::game4 {

/// Like items are numbered as their `_taken` flags are.
struct Item {
  // clang-format off
  enum {
    Knife = 1, Bone,   Cloth,  Bone1,    Bone2,  Bone3,  Matchbox, Key,    Bottle, ClothStick,
    Axe,       Button, Round1, MopStick, Round2, Round4, Plus,     Round3, Shovel, FiredBone,
    Count = FiredBone
  };
  // clang-format on
};

/// Game 4's progress. `_taken`: an item was picked up; `_hitted`: it was dropped on its place;
/// `_clicked`: something was tapped open; `_seen`: a clue was; `_used`: its lock is solved.
struct MyVar4 : GameRecord {
  MyVar4() : GameRecord(Item::Count) {
    declareHandlePlaceholders();
    declarePlaceholders({{"cframe", "1"}, {"rack_clicked1", "false"}});

    declareItem(Item::Knife, knife_taken, {knife_hitted1, knife_hitted2, knife_hitted3});
    // Its close-up makes the fired bone of it.
    declareItem(Item::Bone, bone_taken, {firedbone_taken});
    declareItem(Item::Cloth, cloth_taken, {cloth_hitted});
    declareItem(Item::Bone1, bone_taken1, {bone_hitted1});
    declareItem(Item::Bone2, bone_taken2, {bone_hitted2});
    declareItem(Item::Bone3, bone_taken3, {bone_hitted3});
    declareItem(Item::Matchbox, matchbox_taken, {matchbox_hitted});
    declareItem(Item::Key, key_taken, {key_hitted});
    declareItem(Item::Bottle, bottle_taken, {bottle_hitted});
    declareItem(Item::ClothStick, clothstick_taken, {clothstick_hitted});
    declareItem(Item::Axe, axe_taken, {axe_hitted});
    declareItem(Item::Button, btn_taken, {btn_hitted});
    declareItem(Item::Round1, round_taken1, {round_hitted1});
    declareItem(Item::MopStick, mobstick_taken, {mobstick_hitted});
    declareItem(Item::Round2, round_taken2, {round_hitted2});
    declareItem(Item::Round4, round_taken4, {round_hitted4});
    declareItem(Item::Plus, plus_taken, {plus_hitted});
    declareItem(Item::Round3, round_taken3, {round_hitted3});
    declareItem(Item::Shovel, shovel_taken, {shovel_hitted1, shovel_hitted2, shovel_hitted3});
    declareItem(Item::FiredBone, firedbone_taken, {firedbone_hitted});
  }

  SAVED_FLAGS(knife_taken, bone_taken, cloth_taken, matchbox_taken, key_taken, bottle_taken,
              clothstick_taken, axe_taken, btn_taken, mobstick_taken, plus_taken, shovel_taken,
              firedbone_taken);
  SAVED_FLAGS(bone_taken1, bone_taken2, bone_taken3);
  SAVED_FLAGS(round_taken1, round_taken2, round_taken3, round_taken4);

  // Each lock, after the things that lead to its clue.
  SAVED_FLAGS(shovel_hitted1, shovel_hitted2, shovel_hitted3, faces_seen, faces_used);
  SAVED_FLAGS(skull_clicked, skull_symbols_seen, skull_symbols_used);
  SAVED_FLAGS(knife_hitted1, knife_hitted2, knife_hitted3, pumkin_seen1, pumkin_seen2, pumkin_seen3,
              firedbone_hitted, pumkin_used);
  SAVED_FLAGS(bottle_hitted, bottle_clicked, clothstick_hitted, num_5624_seen, num_5624_used);
  SAVED_FLAGS(lamp_clicked1, lamp_clicked2, devil_seen1, devil_seen2, devils_used);
  SAVED_FLAGS(btn_hitted, btn_clicked, arrows_seen, arrows_used);
  SAVED_FLAGS(tap_closed, water_drained, mobstick_hitted, ghost_seen1, ghost_seen2, ghost_used);
  SAVED_FLAGS(book_clicked, book_num_seen, book_num_used, board_clicked, puzzle_solved);

  SAVED_FLAGS(rack_clicked2);
  SAVED_FLAGS(bone_hitted1, bone_hitted2, bone_hitted3, all_bones_hitted);
  SAVED_FLAGS(round_hitted1, round_hitted2, round_hitted3, round_hitted4, all_rounds_hitted);
  SAVED_FLAGS(cloth_hitted, matchbox_hitted, matchbox_clicked);

  /// The cobweb over the letter lock has been cleared.
  SAVED_FLAGS(web_clicked1);
  /// The way out: the chain, the plus lock, the cobweb over the door, and the key.
  SAVED_FLAGS(axe_hitted, plus_hitted, plus_clicked, web_clicked, key_hitted);
};

}  // namespace nightlatch::game4
