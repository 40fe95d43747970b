/*
 * Declares how Game 6's saved progress fits together: which flags put each item in the bar and
 * take it out, and which combinations cannot be right. The rules compare counts and the open
 * close-up with the flags, mend what can be worked out again and report what cannot. They hold
 * references into the record, so it has to stay at one address while they are in use.
 */
#include "games/Game6/MyVar6.h"

#include <algorithm>

#include "platform/display/clip.h"

namespace nightlatch::game6 {

MyVar6::MyVar6() : GameRecord(Item::Count) {
  declareCloseUpState(8);
  declareCluePages(kPaperPage);
  declareTapFormPlaceholders();
  declareHandlePlaceholders();
  declarePlaceholders({{"sizingMc", "null"}, {"NCount", "0"}, {"cnt", "0"}});
  declareItems();
}

// The use flags listed here are the ones the rooms and item close-ups set. The knife's two and the
// rubies' four also stand in the MultiUseItem declarations of the Game6 constructor, and both
// lists must stay in step.
void MyVar6::declareItems() {
  declareItem(Item::GiltKey, key1_taken, {key1_hitted});
  declareItem(Item::RubyBox, box1_taken, {box2_hitted});
  declareItem(Item::Shears, cutter_taken, {cut_hitted});
  declareItem(Item::JadeBox, box2_taken, {box3_hitted});
  declareCounted(Item::Medal, IconCount, {icon1_taken, icon2_taken}, {icon1_hitted, icon2_hitted});
  declareCounted(Item::Eye, EyeCount, {eye1_taken, eye2_taken}, {white4_hitted, white5_hitted});
  declareCountedEndingAtOne(Item::Nut, NutCount, {nut1_taken, nut2_taken},
                            {nut1_hitted, nut2_hitted});
  declareItem(Item::Pencil, pencil_taken, {pencil_hitted});
  // The gourd, the melon and the music box are out of the bar while their close-ups show.
  declareItem(Item::MusicBox,
              [this] { return brown_taken && !handle_taken && InerCount != kMusicBoxFrame; });
  declareItem(Item::Gourd,
              [this] { return veg1_taken && !puzzlesolved8 && InerCount != kGourdFrame; });
  declareItem(Item::Melon,
              [this] { return veg2_taken && !piece1_taken && InerCount != kMelonFrame; });
  declareCountedEndingAtOne(Item::Mask, MaskCount,
                            {mask1_taken, mask2_taken, mask3_taken, mask4_taken, mask5_taken},
                            {mask1_hitted, mask2_hitted, mask3_hitted, mask4_hitted, mask5_hitted});
  declareItem(Item::BronzeKey, key2_taken, {key2_hitted});
  declareItem(Item::Hand, hand_taken, {hand_hitted});
  declareItem(Item::Crank, handle_taken, {handle1_hitted});
  declareItem(Item::Knife, knife_taken, {knife1_hitted, knife2_hitted});
  declareItem(Item::Bone, bone1_taken, {white2_hitted});
  declareItem(Item::Candle, light_taken, {light_hitted});
  declareItem(Item::Silver, silver_taken, {silver_hitted});
  declareItem(Item::OnyxBox, box3_taken, {box1_hitted});
  declareItem(Item::Rubies, red_taken, {red1_hitted, red2_hitted, red3_hitted, red4_hitted});
  declareItem(Item::Shard, piece1_taken, {white1_hitted});
  declareItem(Item::Skull, skull_taken, {white3_hitted});
  declareItem(Item::Wand, magicstick_taken, {magicstick_hitted});
  declareItem(Item::MasterKey, key3_taken, {key3_hitted});

  // An item's close-up shows only an item that has been found.
  declareRule([this](Mends& mends) {
    const bool found = (InerCount == kGourdFrame && veg1_taken) ||
                       (InerCount == kMelonFrame && veg2_taken) ||
                       (InerCount == kMusicBoxFrame && brown_taken);
    // Zero means that no close-up is open. A saved frame 3 without veg2_taken gives found as false
    // and is reset to 0, and so is a frame that matches none of the three constants.
    if (InerCount != 0 && !found) {
      mends.push_back("the close-up of an item never found was shut");
      InerCount = 0;
    }
    return std::optional<std::string>();
  });
}

void MyVar6::declareCountedEndingAtOne(int item, int& count, Flags pieces, Flags places) {
  // Read before places is moved into the rule, as a moved-from list can't be relied on. The list
  // must name at least one flag, since back() on an empty one is undefined.
  const bool& last = places.back();
  declareRule([item, &count, pieces = std::move(pieces),
               places = std::move(places)](Mends& mends) -> std::optional<std::string> {
    const auto taken = std::ranges::count_if(pieces, std::identity{});
    const auto placed = std::ranges::count_if(places, std::identity{});
    // No count can put this right, so the rule returns a message instead of adding a mend.
    if (placed > taken) {
      return numbered("item ", item) + " fills more places than there are pieces taken";
    }
    // The last piece leaves as a single item does, and its count stays.
    const int held = places.back() ? 1 : static_cast<int>(taken - placed);
    // With five masks taken and three placed, held is 5 - 3 = 2. With both nuts placed, 2 - 2
    // would give 0, but the last flag makes it 1. A count that differs is overwritten with held.
    if (count != held) {
      mends.push_back(numbered("item ", item) + " counted " + std::to_string(count) + " for " +
                      std::to_string(held));
      count = held;
    }
    return std::nullopt;
  });
  // As the count stays at 1 after the last place is filled, count > 0 alone would keep the item in
  // the bar for good.
  declareItem(item, [&count, &last] { return count > 0 && !last; });
}

}  // namespace nightlatch::game6
