// "main", the overgrown yard, and its ten close-ups. What is dropped there is in Game8.cpp.

#include "escape_frame/kinds.h"
#include "games/Game8/Game8.h"

namespace nightlatch::game8 {
namespace {

// The leaf rests here after its fourth tap, and on kLeafLast once the lock behind it is solved.
constexpr int kLeafOpen = 28;
constexpr int kLeafLast = 39;

}  // namespace

void Game8::addYard() {
  // The icon cover gives one piece of the icon, the first dial lock the other.
  const Furnish iconCover = holding(
      "cover", CoverClip{"mc", vars.open1, {2, 7, 8}},
      PickUp{.item = Item::Icon, .taken = vars.icon1_taken, .piece = "pt1", .plays = {9, 16, 17}});
  const Furnish bone = holding("bone", PickUp{Item::Bone, vars.bone1_taken, "pt1"});
  const Furnish birds =
      holding("clue", StateClip{{vars.bone1_hitted, 2}}, ClueView{2, vars.BirdColor_saw});
  // Depends on the birds' close-up, whose ClueView names the same BirdColor_saw flag. That view in
  // turn is opened by bone1_hitted, so the order is bone, birds, dials.
  const DialLock birdDials{
      .answer = {2, 4, 5, 3},
      .opening = {
          .needs = {vars.BirdColor_saw}, .solved = vars.puzzlesolved1, .plays = {3, 10, 11}}};
  const Furnish birdLock = holding("lock", birdDials, PickUp{Item::Icon, vars.icon2_taken, "pt1"});
  // Frame 30 ends the drop of the second icon piece. The first piece stops at 9, so it does not
  // bring out the key.
  const Furnish iconSocket = holding("dor1", From{30}, PickUp{Item::Key, vars.key1_taken, "pt1"});
  const Furnish redBox = holding("dor2", From{24}, PickUp{Item::Red, vars.red_taken, "pt1"});
  // Its flag reaches beyond the yard: puzzlesolved3 closes f23 and opens f27 in the front room,
  // both on the hotspot mv13.
  const DialLock featherDials{
      .answer = {3, 1, 4, 2},
      .opening = {
          .needs = {vars.feather_hitted}, .solved = vars.puzzlesolved3, .plays = {3, 13, 14}}};
  const Furnish featherLock =
      holding("lock", featherDials, PickUp{Item::Hacksaw, vars.hacksaw_taken, "pt1"});
  const Furnish shovel = holding("shovel", PickUp{Item::Shovel, vars.shovel_taken, "pt1"});
  // The stages follow on without a gap: the shovel's drop ends on 24, the cover runs from 25 to
  // 47, and the second pot's drop from 48 to 81, where the rod can be taken.
  const Furnish well = holding("dor18", From{"a2"}, CoverClip{"mc", vars.open11, {25, 46, 47}},
                               From{81}, PickUp{Item::Rod, vars.rod_taken, "pt1"});

  navigation().addRooms({{.label = "main",
                          .furnish = by(&Game8::furnishYard),
                          .right = "f1",
                          .rightNeeds = {vars.red_hitted}}});
  // clang-format off
  navigation().addCloseUps("main", {
    // view hotspot furnishing   closed by               opened by
    {"f3",  "mv3",  iconCover,   {vars.icon1_taken}},
    {"f4",  "mv1",  bone,        {vars.bone1_taken}},
    {"f5",  "mv2",  birds,       {vars.puzzlesolved1},   {vars.bone1_hitted}},
    {"f6",  "mv5",  birdLock,    {vars.icon2_taken},     {vars.open5}},
    {"f7",  "mv7",  iconSocket,  {vars.key1_taken}},
    {"f8",  "mv40", redBox,      {vars.red_taken}},
    {"f9",  "mv6",  nullptr,     {vars.red_hitted}},
    {"f24", "mv51", featherLock, {vars.hacksaw_taken}},
    {"f31", "mv47", shovel,      {vars.shovel_taken}},
    {"f32", "mv50", well,        {vars.rod_taken}},
  });
  // clang-format on
}

// Brings the room into line with the record when it is built. Copies list their furthest stage
// first, since earlier flags are still set: with both icon pieces placed, dor1Copy has to show 30,
// not "a2".
void Game8::furnishYard(Clip& view) {
  // The leaf opens in four taps; then its hotspot leads to the lock behind it.
  Clip& leaf = view["leaf"];
  // Each cover starts one frame after the last one rests: 2 to 7, 8 to 14, 15 to 21, 22 to 28. The
  // fourth sets open5, the flag that opens f6.
  furnish(leaf, CoverClip{"mc", vars.open2, {2, 6, 7}}, CoverClip{"mc", vars.open3, {8, 13, 14}},
          CoverClip{"mc", vars.open4, {15, 20, 21}},
          CoverClip{"mc", vars.open5, {22, 27, kLeafOpen}}, OpensHotspots{kLeafOpen},
          StateClip{{vars.puzzlesolved1, kLeafLast}});
  // Uses the same flag as the pick-up in the lock's close-up, so a piece taken there is not drawn
  // here as well.
  leaf.onFrame(kLeafLast, [this, &leaf] { leaf["pt1"].setVisible(!vars.icon2_taken); });
  // The bone on the grave opens the way to the birds.
  furnish(view["dor20"], OnFrame{87, [this] { navigation().armHotspots(); }});

  furnish(view["lock2Copy"], DisplayCopy{.states = {{vars.puzzlesolved3, 14}},
                                         .rewards = {{"pt1", vars.hacksaw_taken}}});
  furnish(view["dor1Copy"],
          DisplayCopy{.states = {{vars.icon2_hitted, 30}, {vars.icon1_hitted, "a2"}},
                      .rewards = {{"pt1", vars.key1_taken}}});
  // Frame 17 is where the pick-up of this piece ends in the close-up, after its run from 9.
  furnish(view["coverCopy"], DisplayCopy{.states = {{vars.icon1_taken, 17}, {vars.open1, "a2"}},
                                         .rewards = {{"pt1", vars.icon1_taken}}});
  furnish(view["dor2Copy"],
          DisplayCopy{.states = {{vars.key1_hitted, 24}}, .rewards = {{"pt1", vars.red_taken}}});
  furnish(view["dor3Copy"], DisplayCopy{.states = {{vars.red_hitted, 88}}});
  furnish(view["boneCopy"], DisplayCopy{.rewards = {{"pt1", vars.bone1_taken}}});
  furnish(view["dor18Copy"],
          DisplayCopy{
              .states = {{vars.pot2_hitted, 81}, {vars.open11, "a4"}, {vars.shovel_hitted, "a2"}},
              .rewards = {{"pt1", vars.rod_taken}}});
  view["boneDecor"].setVisible(!vars.bone1_taken);
  view["shovelDecor"].setVisible(!vars.shovel_taken);
}

}  // namespace nightlatch::game8
