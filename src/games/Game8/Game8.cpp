/*
 * Builds Game 8 by filling in the tables its DragToUse base works from. The constructor adds the
 * yard and the two rooms, then the drops, the casket's close-up and the bar's special items. A
 * drop sets a flag in the shared vars record and moves a clip to a rest frame, and the room code
 * offers what lies there from that same frame on. Frame numbers are therefore repeated between
 * files and have to change together.
 */
#include "games/Game8/Game8.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game8 {
namespace {

// Names both the frame of the casket's close-up and the place of the ham's drop, so the ham is
// accepted inside that panel.
constexpr int kCasketPanel = 2;

}  // namespace

Game8::Game8(GameHost host)
    : DragToUse(std::move(host),
                {.library = "Game8",
                 .store = "tarnwick",
                 .total = Item::Count,
                 .bar = {.axis = Axis::Down, .scroller = InventoryScroller::bySteps()},
                 .flight =
                     [] {
                       PickUpFlight flight = PickUpFlight::intoTheCorner();
                       flight.seating = PickUpFlight::Seating{Axis::Down, 74.2, 0ms};
                       flight.furtherPiece = flight.zoom;
                       return flight;
                     }(),
                 .hotspotDelay = 200ms,
                 .finalPageDelay = 0ms},
                std::make_unique<MyVar8>()) {
  addYard();
  addFrontRoom();
  addBackRoom();
  addDrops();
  itemCloseUps().add({{.item = Item::Casket,
                       .frame = kCasketPanel,
                       .furnish = by(&Game8::furnishCasket),
                       .at = {440, 230}}});
  bar().declare(CountedItem{Item::Icon, vars.IconCount});
  // Frame 36 is also where the lens's drop rests and where addBackRoom() waits as kLensHeld, so
  // the three must stay equal. The use that counts is puzzlesolved2, not lens_hitted.
  bar().declare(
      MultiUseItem{.item = Item::Lens, .uses = {vars.puzzlesolved2}, .returnsAtFrame = 36});
}

// Rows that share a target are told apart by the frame it rests on. The first icon piece finds
// dor1 on frame 1 and takes it from 2 to 9; the second needs icon1_hitted, finds it on "a2" and
// goes from 10 to 30, where the yard offers the key.
void Game8::addDrops() {
  // Goes with the rod's drop, one step before the exit: the rod leaves the door on frame 79, and
  // wayOut goes on from 80.
  const Action stopsTheCountdown = winning();
  const Drop::Exit wayOut{.opening = {.lockAt = 80, .restAt = 171}};
  // The button sockets test the others at their end, and then open the board.
  const Plays socketA{.lockAt = 2, .restAt = 15};
  // furnishBoard() waits on frames 15, 12 and 15 of s1, s2 and s3. A rest frame changed only here
  // would miss the hook that opens the board or gives input back.
  const Plays socketB{.lockAt = 2, .restAt = 12};

  // clang-format off
  acceptDrops({
    // item          where  target  on    sets                  then              needs also hit  playing
    {Item::Icon,    "f7",  "dor1",  1,    vars.icon1_hitted,    Plays{2, 8, 9},   {}, {}, "ss"},
    {Item::Icon,    "f7",  "dor1",  "a2", vars.icon2_hitted,    Plays{10, 29, 30}, {vars.icon1_hitted}, {}, "ss"},
    {Item::Key,     "f8",  "dor2",  1,    vars.key1_hitted,     Plays{2, 23, 24}, {}, {}, "ss"},
    {Item::Red,     "f9",  "dor3",  1,    vars.red_hitted,      Plays{2, 87, 88}, {}, {}, "ss"},
    {Item::Bottle,  "f10", "dor4",  1,    vars.blood_hitted,    Plays{2, 19, 20}, {}, {}, "ss"},
    {Item::Knife,   "f11", "dor5",  1,    vars.knife_hitted,    Plays{2, 72, 73}, {}, {}, "ss"},
    {.item = Item::Lens, .where = "f12", .target = "dor6", .restingOn = "a2",
     .sets = vars.lens_hitted, .then = Plays{9, 36, 36}, .also = [this] { markLensOut(true); },
     .hit = "ss", .repeats = true},
    {Item::Bag,     "f14", "dor7",  1,    vars.bag_hitted,      Plays{2, 51, 52}, {}, {}, "ss"},
    {Item::Stick,   "f16", "dor8",  1,    vars.stick1_hitted,   Plays{.lockAt = 2, .restAt = 56}, {}, {}, "ss"},
    {Item::Jug,     "f19", "dor9",  1,    vars.open8,           Plays{2, 18, 19}, {}, [this] { vars.jug_hitted = true; }, "ss"},
    {Item::Star,    "f20", "dor10", 1,    vars.star_hitted,     Plays{2, 20, 21}, {}, {}, "ss"},
    {Item::Button1, "f21", "dor12", 1,    vars.but1_hitted,     socketA,          {}, {}, "ss", "s1"},
    {Item::Button2, "f21", "dor12", 1,    vars.but2_hitted,     socketB,          {}, {}, "ss", "s2"},
    {Item::Button3, "f21", "dor12", 1,    vars.but3_hitted,     socketA,          {}, {}, "ss", "s3"},
    {Item::Feather, "f23", "dor13", 1,    vars.feather_hitted,  Plays{2, 126, 127}, {}, {}, "ss"},
    {Item::Hacksaw, "f25", "dor14", 1,    vars.hacksaw_hitted,  Plays{2, 82, 83}, {}, {}, "ss"},
    {Item::Hand,    "f25", "dor14", "a2", vars.hand_hitted,     Plays{97, 141, 142}, {}, {}, "ss1"},
    {Item::Hammer,  "f26", "dor15", 1,    vars.hammer_hitted,   Plays{.lockAt = 2, .restAt = 18}, {}, {}, "ss"},
    {Item::Paper,   "f28", "dor16", 1,    vars.paper_hitted,    Plays{.lockAt = 2, .restAt = 35}, {}, {}, "ss"},
    {Item::Fire,    "f30", "dor17", 1,    vars.fire_hitted,     Plays{2, 21, 22}, {}, {}, "ss"},
    {Item::Pot1,    "f30", "dor17", "a2", vars.pot1_hitted,     Plays{23, 39, 40}, {}, {}, "ss"},
    {Item::Spring,  "f30", "dor17", "a4", vars.spring_hitted,   Plays{41, 64, 65}, {}, {}, "ss"},
    {Item::Shovel,  "f32", "dor18", 1,    vars.shovel_hitted,   Plays{2, 23, 24}, {}, {}, "ss"},
    {Item::Pot2,    "f32", "dor18", "a4", vars.pot2_hitted,     Plays{48, 80, 81}, {}, {}, "ss"},
    {Item::Bone,    "main", "dor20", 1,   vars.bone1_hitted,    Plays{2, 86, 87}, {}, {}, "ss"},
    {Item::Gpot,    "f2",  "white", 1,    vars.gpot_hitted,     Plays{2, 87, 88}, {}, {}, "ss"},
    {Item::Rod,     "f1",  "fdor",  1,    vars.rod_hitted,      Plays{2, 78, 79}, {}, stopsTheCountdown, "ss"},
    {Item::Magic,   "f1",  "fdor",  "a2", vars.magi_hitted,     wayOut,           {}, {}, "ss"},
    {Item::Ham,     kCasketPanel, "dor1", 1, vars.ham_hitted,   Plays{2, 40, 41}, {}, {}, "ss"},
  });
  // clang-format on
}

// The lens's drop passes true. The close-up passes false when it is built and on frame 36, so
// leaving halfway and coming back clears the outline.
void Game8::markLensOut(bool out) {
  // While the lens is held over the etching, its place in the bar shows its outline.
  Clip& mark = bar().content()["lensOut"];
  mark.setPosition(bar().slot(Item::Lens).position());
  mark.setVisible(out);
}

void Game8::furnishCasket(Clip& panel) {
  // Keeps the bar in step with the record, which grants the casket while hammer_hitted is set and
  // spring_taken is not. The spring is offered from frame 41, where the ham's drop ends.
  const Action casketIsSpent = [this] { bar().remove(Item::Casket); };
  furnish(panel["dor1"], From{41}, PickUp{Item::Spring, vars.spring_taken, "pt1", casketIsSpent});
}

}  // namespace nightlatch::game8
