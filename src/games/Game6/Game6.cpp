/*
 * Sets up House of Masks: the constructor gives the base class its settings and a new progress
 * record, then declares the rooms, the items used more than once and the close-ups of held items.
 * Progress lives in the record's flags, which rooms, bar and close-ups all share. The gourd's bar
 * slot is the one look refreshed by hand: on the first view, after the knife cuts it and when its
 * close-up shuts.
 */
#include "games/Game6/Game6.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game6 {
namespace {

/// The bar stands on the left and runs down, four pages of four places, 270 high.
const BarDesign kBarDown{.axis = Axis::Down, .scroller = InventoryScroller::byPages(4, 270)};

/// The new item grows in the middle while the bar goes back to its first page, and its slot
/// glides down into the top place.
PickUpFlight flightDown() {
  // Starts from the in-place zoom and replaces two of its settings. Both use Axis::Down, as
  // kBarDown does, so the three have to change together.
  PickUpFlight flight = PickUpFlight::zoomInPlace();
  flight.seating = PickUpFlight::Seating{.axis = Axis::Down, .entry = 57};
  flight.barMove = PickUpFlight::BarMove{.axis = Axis::Down, .to = 0, .afterZoom = false};
  return flight;
}

}  // namespace

// The record must go to the base here, because the member vars is bound through recordAs after the
// base is built and before this body runs. The body can therefore pass flags such as
// vars.key1_hitted by name.
Game6::Game6(GameHost host)
    : TapToUse(std::move(host),
               {.library = "Game6",
                .store = "quillet2",
                .total = Item::Count,
                .bar = kBarDown,
                .flight = flightDown(),
                .moveDelay = 10ms,
                .downDelay = 200ms,
                .finalPageDelay = 0ms},
               std::make_unique<MyVar6>()) {
  navigation().addRooms({
      {.label = "main",
       .furnish = by(&Game6::furnishHall),
       .hotspots = {{"hub.f1", "f1"},
                    {"hub.f2", "f2"},
                    {"hub.f3", "f3"},
                    {"hub.f4", "f4"},
                    {"hub.f5", "f5"}}},
      {.label = "f1", .furnish = by(&Game6::furnishClockRoom), .right = "f2", .back = "main"},
      {.label = "f2",
       .furnish = by(&Game6::furnishStudy),
       .left = "f3",
       .right = "f4",
       .back = "f1",
       .leftNeeds = {vars.key1_hitted}},
      {.label = "f3", .furnish = by(&Game6::furnishGallery), .left = "main", .back = "f2"},
      {.label = "f4", .furnish = by(&Game6::furnishWorkshop), .right = "f5", .back = "f2"},
      {.label = "f5", .furnish = by(&Game6::furnishBallroom), .back = "f4"},
  });
  bar().declare(CountedItem{.item = Item::Medal, .count = vars.IconCount});
  bar().declare(CountedItem{.item = Item::Eye, .count = vars.EyeCount, .staysSelected = true});
  // Nut and Mask name a lastUse flag because MyVar6 leaves their counts at 1, not 0, once the last
  // place is filled. The count alone could not tell that the item is used up.
  bar().declare(
      CountedItem{.item = Item::Nut, .count = vars.NutCount, .lastUse = {vars.nut2_hitted}});
  bar().declare(CountedItem{.item = Item::Mask,
                            .count = vars.MaskCount,
                            .staysSelected = true,
                            .lastUse = {vars.mask5_hitted}});
  bar().declare(
      MultiUseItem{.item = Item::Knife, .uses = {vars.knife1_hitted, vars.knife2_hitted}});
  bar().declare(MultiUseItem{
      .item = Item::Rubies,
      .uses = {vars.red1_hitted, vars.red2_hitted, vars.red3_hitted, vars.red4_hitted}});
  addItemCloseUps();
}

void Game6::onFirstView() {
  furnish((*this)["book"], ClueBook{.pages = {{kPaperPage, vars.Paper1Clue_saw}}});
  showGourdCarved();
}

// Sets the look from the flag in both directions, so it may be called at any time and as often as
// needed. The call in onFirstView matters for a saved game in which the gourd is already cut.
void Game6::showGourdCarved() { bar().slot(Item::Gourd)["carved"].setVisible(vars.knife2_hitted); }

void Game6::addItemCloseUps() {
  // The knife's run ends at rest on frame 65 and the candle's starts on 66, so the two follow each
  // other on one clip. The candle's flag, light_hitted, is what the ballroom's star lock needs.
  const Furnish gourd = holding("content",
                                ItemTarget{.area = "mc1",
                                           .takes = Item::Knife,
                                           .used = vars.knife2_hitted,
                                           .plays = {2, 64, 65},
                                           .then = [this] { showGourdCarved(); }},
                                ItemTarget{"mc2", Item::Candle, vars.light_hitted, {66, 85, 86}});
  const Furnish melon =
      holding("content", ItemTarget{"mc1", Item::Knife, vars.knife1_hitted, {2, 23, 24}},
              PickUp{Item::Shard, vars.piece1_taken, "pt1"});
  const Furnish musicBox =
      holding("content", ItemTarget{"mc1", Item::Hand, vars.hand_hitted, {2, 11, 12}},
              PickUp{Item::Crank, vars.handle_taken, "pt1"});
  itemCloseUps().add({
      {.item = Item::Gourd,
       .frame = kGourdFrame,
       .furnish = gourd,
       .closed = [this] { showGourdCarved(); },
       .leavesTheBarUntil = &vars.puzzlesolved8},
      {.item = Item::Melon,
       .frame = kMelonFrame,
       .furnish = melon,
       .leavesTheBarUntil = &vars.piece1_taken},
      {.item = Item::MusicBox,
       .frame = kMusicBoxFrame,
       .furnish = musicBox,
       .leavesTheBarUntil = &vars.handle_taken},
  });
  // MyVar6 reads InerCount to keep an item out of the bar while its close-up shows, so the frame
  // numbers above must be the constants used there.
  itemCloseUps().saveOpenFrameAs(vars.InerCount);
}

}  // namespace nightlatch::game6
