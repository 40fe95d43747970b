/*
 * Builds the saved record of the game: which slots exist, which flags decide whether each item is
 * held, and what to mend when a saved close-up makes no sense. The constructor registers the
 * general state first, then the ordinary items, then those that are worked on in a close-up of
 * their own. Most items are tied to flags, a taken one and those of the places that use the item
 * up; the close-up items are tied to conditions that read the flags afresh at each call. The views
 * set the same flags as the player acts, so nothing here moves an item itself. InerCount links the
 * two halves, since it names the close-up that shows and so keeps its item out of the bar.
 */
#include "games/Game10/MyVar10.h"

#include "platform/display/clip.h"

namespace nightlatch::game10 {

// Item::Count equals the last slot, 72, because the item enum starts at 1. The numbers follow the
// enum's order, so a new item placed in the middle would shift the slots after it.
MyVar10::MyVar10() : GameRecord(Item::Count) {
  declareCloseUpState(10);
  declareCluePages(Page::Last);
  declareTapFormPlaceholders();
  declareHandlePlaceholders();
  declarePlaceholders({{"sizingMc", "null"}, {"NCount", "0"}, {"cnt", "0"}});
  declareItems();
  declareItemCloseUps();
}

// The number in a used flag belongs to the place that takes the item and need not match the item's
// own number. Pair them by what the views put there.
void MyVar10::declareItems() {
  declareItem(Item::Ball, ball1_taken, {ball1_hitted});
  declareItem(Item::VanillaCake, vennila_taken, {whitecake_hitted});
  declareItem(Item::Doll, doll1_taken, {doll1_hitted});
  declareItem(Item::ThirdHand, hand3_taken, {dollhand2_hitted});
  // A counted item shares one slot between several pieces: a count, one taken flag per piece and
  // one used flag per place. The count's range in the header must match, as with RedCount, which
  // runs to 4 for four berries.
  declareCounted(Item::Eye, EyeCount, {eye1_taken, eye2_taken}, {eye1_hitted, eye2_hitted});
  declareItem(Item::Bone, bone_taken, {bone_hitted});
  declareItem(Item::DollHand, dollhand1_taken, {dollhand1_hitted});
  declareItem(Item::Button1, but1_taken, {but1_hitted});
  declareItem(Item::Button2, but2_taken, {but2_hitted});
  // Buttons 3 and 4 cross over: button 4 goes with but3_hitted and button 3 with but4_hitted.
  declareItem(Item::Button4, but4_taken, {but3_hitted});
  declareItem(Item::Button3, but3_taken, {but4_hitted});
  declareItem(Item::DollHead, dollhead_taken, {dollhead_hitted});
  declareCounted(Item::Chocolate, ChocoCount, {choco1_taken, choco2_taken},
                 {choco1_hitted, choco2_hitted});
  declareItem(Item::Sponge, cake1_taken, {cak1_hitted});
  declareCounted(Item::BlackIcing, BlackCount, {black1_taken, black2_taken},
                 {black1_hitted, black2_hitted});
  declareItem(Item::SugarSkull, skull3_taken, {whiteSkull_hitted});
  declareCounted(Item::GreyIcing, GreyCount, {grey1_taken, grey2_taken, grey3_taken},
                 {grey1_hitted, grey2_hitted, grey3_hitted});
  declareItem(Item::SecondSponge, cake2_taken, {cak2_hitted});
  declareItem(
      Item::MagicStick, magicstick_taken,
      {magic1_hitted, magic2_hitted, magic3_hitted, magic4_hitted, magic5_hitted, magic6_hitted});
  declareItem(Item::Broom, broom_taken, {broom_hitted});
  declareItem(Item::Bowl, bowl_taken, {bowl_hitted});
  declareItem(Item::Heart, heart_taken, {heart_hitted});
  declareItem(Item::Key, key1_taken, {key1_hitted});
  declareItem(Item::Baby, baby_taken, {baby_hitted});
  declareItem(Item::Lamp, light_taken, {light_hitted});
  declareCounted(Item::Ivory, IvoryCount, {ivory1_taken, ivory2_taken},
                 {ivory1_hitted, ivory2_hitted});
  // The photo flags number the openings of the dining hall's frame from s1 to s4, which take the
  // third, first, fourth and second photo in that order.
  declareItem(Item::ThirdPhoto, photo3_taken, {photo1_hitted});
  declareItem(Item::FirstPhoto, photo1_taken, {photo2_hitted});
  declareItem(Item::FourthPhoto, photo4_taken, {photo3_hitted});
  declareItem(Item::SecondPhoto, photo2_taken, {photo4_hitted});
  declareItem(Item::SecondHand, hand2_taken, {hand1_hitted});
  declareItem(
      Item::Knife, knife_taken,
      {knife1_hitted, knife2_hitted, knife3_hitted, knife4_hitted, knife5_hitted, knife7_hitted});
  declareItem(Item::WhiteRose, white_taken, {white_hitted});
  declareCounted(Item::RedBerry, RedCount, {red1_taken, red2_taken, red3_taken, red4_taken},
                 {red1_hitted, red2_hitted, red3_hitted, red4_hitted});
  declareItem(Item::Straw, brown_taken, {straw_hitted});
  declareItem(Item::Dust, dust_taken, {dust_hitted});
  declareItem(Item::FirstPlate, plate1_taken, {plate1_hitted});
  declareItem(Item::SecondPlate, plate2_taken, {plate2_hitted});
  declareItem(Item::YellowPlate, yellow_taken, {plate3_hitted});
  declareItem(Item::SixthPlate, plate6_taken, {plate6_hitted});
  declareItem(Item::Wheel, wheel_taken, {wheel_hitted});
  declareItem(Item::Arrow, arrow_taken, {arrow_hitted});
  declareItem(Item::RedRibbon, red_taken, {red_hitted});
  declareItem(Item::ThirdPlate, plate3_taken, {plate5_hitted});
  declareCounted(Item::Candle, CandleCount, {candle1_taken, candle2_taken},
                 {candle1_hitted, candle2_hitted});
  declareItem(Item::Brains, brains_taken, {veg1_hitted});
  declareItem(Item::Pumps, pumps_taken, {veg2_hitted});
  declareItem(Item::Cucumber, cucu_taken, {veg3_hitted});
  declareItem(Item::FourthPlate, plate4_taken, {plate7_hitted});
  declareItem(Item::CarrotSlices, car_taken, {cars_hitted});
  declareItem(Item::Berry, berry_taken, {berry_hitted});
  declareItem(Item::FirstSeed, seed1_taken, {seed1_hitted});
  declareItem(Item::SecondSeed, seed2_taken, {seed2_hitted});
  // One fire serves many places, so it has a single taken flag and a list of uses. The first eight
  // are the candelabra's wicks, which all take this same item.
  declareItem(
      Item::Fire, fire_taken,
      {fire1_hitted, fire2_hitted, fire3_hitted, fire4_hitted, fire5_hitted, fire6_hitted,
       fire7_hitted, fire8_hitted, fire10_hitted, fire12_hitted, fire13_hitted, fire14_hitted});
  declareItem(Item::DollGhost, dollghost_taken, {dollghost_hitted});
  declareItem(Item::Leg, leg_taken, {leg_hitted});
  declareItem(Item::BrainPlate, brain_taken, {plate4_hitted});
  declareItem(Item::Gherkin, greencucu_taken, {greens_hitted});
  declareItem(Item::FirstHand, hand1_taken, {hand2_hitted});
  // Two slots that nothing ever gives.
  declareItem(Item::Unused51, [] { return false; });
  declareItem(Item::Unused67, [] { return false; });
}

void MyVar10::declareItemCloseUps() {
  // These are out of the bar while their close-ups show, and gone once used up there.
  struct Shown {
    int item;
    int frame;
    // A reference, so the condition sees the flag as it is now and not as it was when the record
    // was built.
    const bool& taken;
    std::function<bool()> usedUp;
  };
  // The flag that uses up one item is often the taken flag of what came out of it: car_taken ends
  // the carrot and gives the slices. The marrow yields two things and lasts until both are out.
  const Shown shown[] = {
      {Item::Bow, PanelFrame::Bow, bow_taken, [this] { return puzzlesolved13; }},
      {Item::Pumpkin, PanelFrame::Pumpkin, pumpkin1_taken, [this] { return red3_taken; }},
      {Item::SmallPumpkin, PanelFrame::SmallPumpkin, pumpkin2_taken,
       [this] { return pumps_taken; }},
      {Item::SeedBowl, PanelFrame::SeedBowl, splate_taken, [this] { return clue4_clicked; }},
      {Item::Marrow, PanelFrame::Marrow, veg1_taken,
       [this] { return cucu_taken && greencucu_taken; }},
      {Item::Carrot, PanelFrame::Carrot, carrot1_taken, [this] { return car_taken; }},
      {Item::Dress, PanelFrame::Dress, dress_taken, [this] { return dollghost_taken; }},
      {Item::Matchbox, PanelFrame::Matchbox, matchbox_taken, [this] { return fire_taken; }},
      {Item::FifthPlate, PanelFrame::FifthPlate, plate5_taken, [this] { return brains_taken; }},
      // Once looked at, the Z piece is gone.
      {Item::ZPiece, PanelFrame::ZPiece, zpiece_taken, [this] { return ZClue_saw; }},
      {Item::HornedSkull, PanelFrame::HornedSkull, skull2_taken, [this] { return skull3_taken; }},
  };
  for (const Shown& item : shown) {
    // The entry is captured by copy because the array is gone once this method returns. For the
    // carrot, frame 8: once taken it is held while InerCount is 0, not held while it is 8, held
    // again if the close-up is shut with the carrot uncut, and gone for good once car_taken is
    // set.
    declareItem(item.item,
                [this, item] { return item.taken && !item.usedUp() && InerCount != item.frame; });
  }

  // An item's close-up shows only an item that has been found and is not used up there. The Z
  // piece is spent by the very look, and the bow by a shot that ends its close-up itself.
  declareRule([this, shown = std::vector<Shown>(std::begin(shown), std::end(shown))](Mends& mends) {
    // Zero means that no close-up shows, which is valid. Frames without an entry, such as 7 or 9,
    // match nothing below and are shut too.
    bool found = InerCount == 0;
    for (const Shown& item : shown) {
      // The bow's shot counts from the moment the string is let go, while the arrow has yet to
      // fly, so a used bow may still be on show.
      const bool spentByItsLook = item.item == Item::ZPiece || item.item == Item::Bow;
      const bool usedUp = !spentByItsLook && item.usedUp();
      found = found || (InerCount == item.frame && item.taken && !usedUp);
    }
    if (!found) {
      mends.push_back("the close-up of an item never found, or used up, was shut");
      InerCount = 0;
    }
    // The result is empty even after a mend: the wrong frame has been put right and is reported
    // through mends alone.
    return std::optional<std::string>();
  });
}

}  // namespace nightlatch::game10
