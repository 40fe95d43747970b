#pragma once

#include "escape_frame/game_record.h"

namespace nightlatch::game5 {

struct Item {
  // clang-format off
  enum {
    Book = 1, Pumpkin1, Pumpkin2, Pumpkin3, Eye, Pumpkin4, Spider, Bone, Face, Diamond,
    Skull,    Container, Count = Container
  };
  // clang-format on
};

/// Game 5's progress. A piece's own flag says it was taken; `_hit`, that it was put in its place;
/// `click`, that a reveal was opened.
struct MyVar5 : GameRecord {
  MyVar5() : GameRecord(Item::Count) {
    declareCloseUpState(0);
    declareTapFormPlaceholders();
    declareHandlePlaceholders();
    declarePlaceholders({{"clueArr", R"([""])"}, {"sizingMc", "null"}});
    declareDerived("obj12Num", [this] { return cccc ? 1 : 0; });
    declareItems();
  }

  /// The caged boy has been spoken to, and the kitchen lies open.
  SAVED_FLAGS(boy);
  /// The pumpkin container has been given.
  SAVED_FLAGS(cccc);

  // The eyes, spiders, bones, faces and diamonds held, and which of them have been taken.
  SAVED_COUNT(IconCount, 4);
  SAVED_COUNT(IconCount1, 4);
  SAVED_COUNT(IconCount2, 2);
  SAVED_COUNT(IconCount3, 4);
  SAVED_COUNT(IconCount4, 2);
  SAVED_FLAGS(spider1, spider2, spider3, spider4, bone1, bone2, eye1, eye2, eye3, eye4);
  SAVED_FLAGS(face1, face2, face3, face4, diamond1, diamond2);

  /// A pumpkin's flag is named after where it lies, not after its item.
  SAVED_FLAGS(pumkin1_taken, pumkin2_taken, pumkin3_taken, pumkin4_taken, skull_taken, book_taken);

  // The sockets of each set; the last flag of each says that all are filled.
  SAVED_FLAGS(eye1_hit, eye2_hit, eye3_hit, eye4_hit, eye_hit);
  SAVED_FLAGS(spider1_hit, spider2_hit, spider3_hit, spider4_hit, spider_hit);
  SAVED_FLAGS(bone1_hit, bone2_hit, bone_hit, skull_hit);
  SAVED_FLAGS(diamond1_hit, diamond2_hit, diamond_hit);
  SAVED_FLAGS(face1_hit, face2_hit, face3_hit, face4_hit, face_hit);
  /// The pumpkins in the container, in the order of its sockets: items 2, 3, 4 and 6.
  SAVED_FLAGS(pumkin1_hit, pumkin2_hit, pumkin3_hit, pumkin4_hit, pumkin_hit);

  /// The book's page has been read; the shape, sixteen-dial and nine-button locks are solved.
  SAVED_FLAGS(bookknow, shapedone, broomdone, countclick);
  /// The reveals: the eye, the skull, the two faces, and the way back to "main".
  SAVED_FLAGS(click1, click2, click3, click4, click7);
  /// Keys of the store that nothing sets.
  SAVED_FLAGS(click5, click6, clue1_clicked, clue2_clicked);

 private:
  /// When each item is held, for the check of a save.
  void declareItems() {
    declareItem(Item::Book, book_taken, {broomdone});
    declareItem(Item::Pumpkin1, pumkin3_taken, {pumkin1_hit});
    declareItem(Item::Pumpkin2, pumkin4_taken, {pumkin2_hit});
    declareItem(Item::Pumpkin3, pumkin2_taken, {pumkin3_hit});
    declareItem(Item::Pumpkin4, pumkin1_taken, {pumkin4_hit});
    declareItem(Item::Container, cccc, {shapedone});
    declareItem(Item::Skull, skull_taken, {skull_hit});
    declareCounted(Item::Eye, IconCount, {eye1, eye2, eye3, eye4},
                   {eye1_hit, eye2_hit, eye3_hit, eye4_hit});
    declareCounted(Item::Spider, IconCount1, {spider1, spider2, spider3, spider4},
                   {spider1_hit, spider2_hit, spider3_hit, spider4_hit});
    declareCounted(Item::Bone, IconCount2, {bone1, bone2}, {bone1_hit, bone2_hit});
    declareCounted(Item::Face, IconCount3, {face1, face2, face3, face4},
                   {face1_hit, face2_hit, face3_hit, face4_hit});
    declareCounted(Item::Diamond, IconCount4, {diamond1, diamond2}, {diamond1_hit, diamond2_hit});
  }
};

}  // namespace nightlatch::game5
