/*
 * Assembles a larger tap-to-use game whose item bar runs down the left side. The constructor hands
 * the framework the bar, the pick-up flight and the progress record, then declares the rooms, the
 * items and the close-ups of items that can be opened from the bar. These parts meet in the flags
 * of `vars`: a pick-up or a cut sets one, and the gates of the hotspots, the lists of uses and the
 * close-ups refer to the same ones. The clue book belongs to no room and is furnished separately,
 * in `onFirstView`.
 */
#include "games/Game10/Game10.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game10 {
namespace {

/// The bar stands on the left and runs down: a page is four places of 60, and seven pages further
/// down show the rest.
const BarDesign kBarDown{.axis = Axis::Down, .scroller = InventoryScroller::byPages(8, 240)};

/// The new item grows from the finger on its way to the middle while the bar goes back to its
/// first page, and its slot glides down into the top place.
PickUpFlight flightDown() {
  // Used for both zooms, so that they share a centre and differ in scale alone, 3 against 4.
  constexpr Point kMiddle{450, 217};
  return {.zoom = {.zoomPoint = kMiddle, .scale = 3},
          .seating = PickUpFlight::Seating{.axis = Axis::Down, .entry = 57, .time = 200ms},
          .barMove = PickUpFlight::BarMove{.axis = Axis::Down, .to = 0, .afterZoom = false},
          .furtherPiece = PickUpFlight::Zoom{.zoomPoint = kMiddle, .scale = 4}};
}

}  // namespace

// The record goes to the base class, which is built before the body runs, so the flags that the
// calls below refer to already exist.
Game10::Game10(GameHost host)
    : TapToUse(std::move(host),
               {.library = "Game10",
                .store = "brumvel",
                .total = Item::Count,
                .bar = kBarDown,
                .flight = flightDown(),
                .finalPageDelay = 0ms},
               std::make_unique<MyVar10>()) {
  addRooms();
  addItems();
  addItemCloseUps();
  addShootingAndFillingCloseUps();
}

// In a gate the first list opens the hotspot and the second closes it. An empty first list leaves
// it open from the start, and `hub.door`, which has no second list, stays open once
// `puzzlesolved11` is set. A closed hotspot shuts its room off, so something new to take in such a
// room has to join the closing list, or it could be left behind. The rooms form a loop: "f11"
// leads through its door to "f2", which goes on to "f3" or back to "f1", and the left arrow of
// "f3" returns to "main".
void Game10::addRooms() {
  // A room has one way back, `next_bg`; `Down_btn` stands in the same place and shows only while
  // a close-up is open, which it closes.
  navigation().addRooms({
      {.label = "main",
       .furnish = by(&Game10::furnishMain),
       .right = "f1",
       .hotspots = {{"dor.mv1", "f4", {{}, {vars.red1_taken}}},
                    {"dor.mv2",
                     "f5",
                     {{},
                      {vars.dust_taken, vars.magic4_hitted, vars.plate6_taken, vars.skull2_taken}}},
                    {"dor.mv3", "f6", {{}, {vars.hand1_taken, vars.wheel_taken}}}}},
      {.label = "f1",
       .furnish = by(&Game10::furnishF1),
       .back = "main",
       .hotspots =
           {{"hub.mv1", "f7", {{}, {vars.heart_taken, vars.black2_taken, vars.red4_taken}}},
            {"hub.mv2",
             "f8",
             {{}, {vars.black1_taken, vars.photo3_taken, vars.candle2_taken, vars.splate_taken}}},
            {"hub.mv3", "f10", {{}, {vars.red2_taken}}},
            {"hub.mv4", "f11"},
            {"hub.mv5",
             "f9",
             {{}, {vars.doll1_taken, vars.key1_taken, vars.clue2_clicked, vars.candle1_taken}}}}},
      {.label = "f2", .furnish = by(&Game10::furnishF2), .left = "f3", .right = "f3", .back = "f1"},
      {.label = "f3", .furnish = by(&Game10::furnishF3), .left = "main", .back = "f2"},
      {.label = "f4", .furnish = by(&Game10::furnishF4), .back = "main"},
      {.label = "f5", .furnish = by(&Game10::furnishF5), .back = "main"},
      {.label = "f6", .furnish = by(&Game10::furnishF6), .back = "main"},
      {.label = "f7", .furnish = by(&Game10::furnishF7), .back = "f1"},
      {.label = "f8", .furnish = by(&Game10::furnishF8), .back = "f1"},
      {.label = "f9", .furnish = by(&Game10::furnishF9), .back = "f1"},
      {.label = "f10", .furnish = by(&Game10::furnishF10), .back = "f1"},
      {.label = "f11",
       .furnish = by(&Game10::furnishF11),
       .back = "f1",
       .hotspots = {{"hub.door", "f2", {{vars.puzzlesolved11}}}}},
  });
}

void Game10::addItems() {
  bar().declare(CountedItem{.item = Item::Chocolate, .count = vars.ChocoCount});
  bar().declare(CountedItem{.item = Item::Ivory, .count = vars.IvoryCount});
  bar().declare(CountedItem{.item = Item::BlackIcing, .count = vars.BlackCount});
  bar().declare(CountedItem{.item = Item::Candle, .count = vars.CandleCount});
  bar().declare(CountedItem{.item = Item::RedBerry, .count = vars.RedCount});
  bar().declare(CountedItem{.item = Item::Eye, .count = vars.EyeCount});
  bar().declare(CountedItem{.item = Item::GreyIcing, .count = vars.GreyCount});
  // Five of these six cuts are made in the item close-ups below; `knife1_hitted` is the other. A
  // new cut needs its flag in this list as well as in its own target. The numbers in the flags
  // have gaps and do not tell how many uses there are: those of the fire run to 14 for twelve
  // wicks.
  bar().declare(MultiUseItem{.item = Item::Knife,
                             .uses = {vars.knife1_hitted, vars.knife2_hitted, vars.knife3_hitted,
                                      vars.knife4_hitted, vars.knife5_hitted, vars.knife7_hitted}});
  bar().declare(MultiUseItem{.item = Item::MagicStick,
                             .uses = {vars.magic1_hitted, vars.magic2_hitted, vars.magic3_hitted,
                                      vars.magic4_hitted, vars.magic5_hitted, vars.magic6_hitted}});
  // The fire lights twelve wicks, and keeps its place in the bar until the last.
  bar().declare(MultiUseItem{
      .item = Item::Fire,
      .uses = {vars.fire1_hitted, vars.fire2_hitted, vars.fire3_hitted, vars.fire4_hitted,
               vars.fire5_hitted, vars.fire6_hitted, vars.fire7_hitted, vars.fire8_hitted,
               vars.fire10_hitted, vars.fire12_hitted, vars.fire13_hitted, vars.fire14_hitted},
      .onlyDeselects = true});
}

// The book is a clip of the game and not of a view, so none of the rooms' furnish methods sets it
// up. A page is paired here with the flag of its clue.
void Game10::onFirstView() {
  // The book lies open beside whatever else is open, and takes nothing from the player meanwhile.
  furnish((*this)["book"], ClueBook{.pages = {{Page::Bow, vars.N5Clue_saw},
                                              {Page::FirstDials, vars.N4235Clue_saw},
                                              {Page::Sequence, vars.N8589Clue_saw},
                                              {Page::Lamps, vars.N110011Clue_saw},
                                              {Page::Photos, vars.NRGBYClue_saw},
                                              {Page::Buttons, vars.NYGPBClue_saw},
                                              {Page::SecondDials, vars.N1437Clue_saw}},
                                    .blocks = {}});
}

void Game10::addItemCloseUps() {
  // Takes the flag by reference so that the target is given the one in the record; a copy would be
  // gone when this call returns. The area is fixed as `mc2`, so a cut made elsewhere has to be
  // written out.
  const auto knifeCut = [](bool& cut, Plays plays) {
    return ItemTarget{.area = "mc2", .takes = Item::Knife, .used = cut, .plays = plays};
  };
  // Gives back an action to run later, when the last thing has been taken from the item.
  const auto finishing = [this](int item) { return itemCloseUps().finishing(item); };

  // The marrow holds two things that can be taken in either order, so neither `taken` flag alone
  // tells that it is empty. `marrowEmptied` is worked out from both, here for the state in which
  // the panel opens and again after a pick-up. The helpers are captured by value because they are
  // locals of this method, which may have returned by the time the panel is furnished.
  const Furnish marrow = [this, knifeCut, finishing](Clip& panel) {
    vars.marrowEmptied = vars.cucu_taken && vars.greencucu_taken;
    // Runs after either pick-up. With the cucumber taken and the gherkin still there the result is
    // false and nothing more happens; the second pick-up makes it true and finishes the marrow.
    // The flag is set first because the entry for the marrow below points to it.
    const auto emptied = [this, finishing] {
      vars.marrowEmptied = vars.cucu_taken && vars.greencucu_taken;
      if (vars.marrowEmptied) finishing(Item::Marrow)();
    };
    furnish(
        panel["content"], knifeCut(vars.knife7_hitted, {2, 19, 20}),
        OnFrame{
            20, [this, &panel, emptied] {
              // The two pieces are looked up when the clip reaches frame 20, where the cut ends,
              // and not while the marrow is still whole.
              Clip& content = panel["content"];
              furnish(content["cucumber"], PickUp{Item::Cucumber, vars.cucu_taken, "pt1", emptied});
              furnish(content["gherkin"],
                      PickUp{Item::Gherkin, vars.greencucu_taken, "pt1", emptied});
            }});
  };
  const Furnish carrot =
      holding("content", knifeCut(vars.knife5_hitted, {2, 26, 27}),
              PickUp{Item::CarrotSlices, vars.car_taken, "pt1", finishing(Item::Carrot)});
  // Two covers come off in turn: the first jumps to frame 2 and the second plays on from 3. The
  // flag of the first, `open4`, is also listed under `shows` in the table below.
  const Furnish matchbox = holding(
      "content", CoverClip{"mc1", vars.open4, jumpTo(2)}, CoverClip{"mc2", vars.open5, {3, 25, 26}},
      PickUp{Item::Fire, vars.fire_taken, "pt1", finishing(Item::Matchbox)});
  // Two cuts with the same knife. The second is in `mc1`, so `knifeCut` does not fit it, and it
  // plays on from 38, just after the 37 that ends the first.
  const Furnish pumpkin = holding(
      "content", knifeCut(vars.knife2_hitted, {2, 36, 37}),
      ItemTarget{
          .area = "mc1", .takes = Item::Knife, .used = vars.knife3_hitted, .plays = {38, 45, 46}},
      PickUp{Item::RedBerry, vars.red3_taken, "pt1", finishing(Item::Pumpkin)});
  // Two things come out, but just the second finishes the pumpkin. Taking the seed moves the clip
  // from 20, where the cut ends, to 21. The table below accordingly waits for `pumps_taken` and
  // not for `seed2_taken`.
  const Furnish smallPumpkin = holding(
      "content", knifeCut(vars.knife4_hitted, {2, 19, 20}),
      PickUp{
          .item = Item::SecondSeed, .taken = vars.seed2_taken, .piece = "pt2", .plays = jumpTo(21)},
      PickUp{Item::Pumps, vars.pumps_taken, "pt1", finishing(Item::SmallPumpkin)});
  const Furnish fifthPlate = holding(
      "content", PickUp{Item::Brains, vars.brains_taken, "pt1", finishing(Item::FifthPlate)});
  const Furnish zPiece = holding("content", ClueView{1, vars.ZClue_saw});
  const Furnish dress = [this, finishing](Clip& panel) {
    // `dollWhole` is derived from the three socket flags and has to be up to date before the
    // `SocketSet` below receives it as `complete`. With both hands on and the head missing it is
    // false, and the sockets are still to be filled.
    vars.dollWhole = vars.dollhand1_hitted && vars.dollhand2_hitted && vars.dollhead_hitted;
    furnish(panel["content"],
            SocketSet{.area = "mc1",
                      .sockets = {{Item::DollHand, vars.dollhand1_hitted, "s1"},
                                  {Item::ThirdHand, vars.dollhand2_hitted, "s2"},
                                  {Item::DollHead, vars.dollhead_hitted, "s3"}},
                      .look = SocketLook::Plays,
                      .complete = vars.dollWhole,
                      .plays = {2, 27, 28}},
            PickUp{Item::DollGhost, vars.dollghost_taken, "pt1",
                   [this, finish = finishing(Item::Dress)] {
                     // The countdown ends when the ghost is taken, before the dress is finished.
                     // The finishing action was made when the panel was furnished and is kept in
                     // this closure.
                     stopCountdown();
                     finish();
                   }});
  };

  // `leavesTheBarUntil` points to the flag that marks the end of the work on an item. It has to
  // match the furnishing above: for the carrot, `car_taken` is set by the same pick-up that
  // carries the finishing action. The marrow has two pick-ups and so uses its derived flag, and
  // the Z piece, from which nothing is taken, uses the flag of its clue. These are addresses
  // within the record, so the record has to outlive the table.
  itemCloseUps().add({
      {.item = Item::Marrow,
       .frame = PanelFrame::Marrow,
       .furnish = marrow,
       .leavesTheBarUntil = &vars.marrowEmptied},
      {.item = Item::Carrot,
       .frame = PanelFrame::Carrot,
       .furnish = carrot,
       .leavesTheBarUntil = &vars.car_taken,
       .closingBringsItIntoView = true},
      {.item = Item::Matchbox,
       .frame = PanelFrame::Matchbox,
       .furnish = matchbox,
       .shows = {vars.open4},
       .leavesTheBarUntil = &vars.fire_taken,
       .closingBringsItIntoView = true},
      {.item = Item::Pumpkin,
       .frame = PanelFrame::Pumpkin,
       .furnish = pumpkin,
       .shows = {vars.knife3_hitted},  // its face, once carved
       .leavesTheBarUntil = &vars.red3_taken,
       .closingBringsItIntoView = true},
      {.item = Item::SmallPumpkin,
       .frame = PanelFrame::SmallPumpkin,
       .furnish = smallPumpkin,
       .leavesTheBarUntil = &vars.pumps_taken,
       .closingBringsItIntoView = true},
      {.item = Item::FifthPlate,
       .frame = PanelFrame::FifthPlate,
       .furnish = fifthPlate,
       .leavesTheBarUntil = &vars.brains_taken},
      {.item = Item::ZPiece,
       .frame = PanelFrame::ZPiece,
       .furnish = zPiece,
       .leavesTheBarUntil = &vars.ZClue_saw},
      {.item = Item::Dress,
       .frame = PanelFrame::Dress,
       .furnish = dress,
       .leavesTheBarUntil = &vars.dollghost_taken,
       .closingBringsItIntoView = true},
  });
  itemCloseUps().saveOpenFrameAs(vars.InerCount);
}

}  // namespace nightlatch::game10
