/*
 * Builds Game 9 on the DragToUse base: four areas, the table of drops, three item close-ups and
 * the bar's counted and reusable items. Drops and close-ups meet in the flags of vars and in
 * shared frame numbers, as when the cloves bring the pot's door to frame 35 and the pot's close-up
 * offers the next item from there. Two clue items also have a picture in the bar that follows
 * their flags, set at the first view and again when their panels close.
 */
#include "games/Game9/Game9.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game9 {
namespace {

// Also the place of the cloves' drop in addDrops(), which is made inside this panel and not in a
// room.
constexpr int kPotPanel = 2;
constexpr int kSheetPanel = 3;
constexpr int kPaperPanel = 4;
constexpr int kClueRead = 2;

}  // namespace

Game9::Game9(GameHost host)
    : DragToUse(std::move(host),
                {.library = "Game9",
                 .store = "grislowend",
                 .total = Item::Count,
                 .bar = {.axis = Axis::Down},
                 .flight = PickUpFlight::intoTheCorner(),
                 .sounds = {.use = ""},
                 .startPageKeepsSound = true},
                std::make_unique<MyVar9>()) {
  addYard();
  addPorch();
  addKitchen();
  addCellar();
  addDrops();
  addItemCloseUps();
  // The three wheel rows in addDrops() draw on this one slot, each with a flag of its own; the
  // skulls work the same way.
  bar().declare(CountedItem{Item::Wheel, vars.WheelCount});
  bar().declare(CountedItem{Item::Skull, vars.SkullCount});
  // These are the flags that hammerStrikes gives to d1 to d4, and 39 is the middle frame of its
  // strike. Change them in both places. The uli's entry pairs with uliStrikes in the same way,
  // with frame 38.
  bar().declare(
      MultiUseItem{.item = Item::Hammer,
                   .uses = {vars.hammer1_hit, vars.hammer2_hit, vars.hammer3_hit, vars.hammer4_hit},
                   .returnsAtFrame = 39});
  bar().declare(MultiUseItem{.item = Item::Uli,
                             .uses = {vars.uli1_hit, vars.uli2_hit, vars.uli3_hit, vars.uli4_hit},
                             .returnsAtFrame = 38});
  // One return frame serves two drops of different length: the run in f27 is {2, 14, 15} and the
  // one in f26 is {2, 17, 18}, so frame 14 lies within both.
  bar().declare(MultiUseItem{
      .item = Item::Knife, .uses = {vars.knife1_hit, vars.knife2_hit}, .returnsAtFrame = 14});
}

void Game9::addDrops() {
  // The sockets share wheel_hit and their frames, while the row supplies the flag of the single
  // wheel: the row for "w2" sets wheel2_hit. The skull helper below follows the same pattern.
  const auto wheel = [this](const char* socket) {
    return Drop::Socket{socket, vars.wheel_hit, {2, 26, 27}};
  };
  const auto skull = [this](const char* socket) {
    return Drop::Socket{socket, vars.skull_hit, {2, 10, 11}};
  };
  // One row of the table covers four targets. The row itself sets hammer_hit, while each of d1 to
  // d4 has its own flag, so a strike on one is recorded apart from the others.
  const Drop::Strikes hammerStrikes{.clips = {{"d1", vars.hammer1_hit},
                                              {"d2", vars.hammer2_hit},
                                              {"d3", vars.hammer3_hit},
                                              {"d4", vars.hammer4_hit}},
                                    .strike = {2, 39, 40},
                                    .opening = {2, 9, 10}};
  const Drop::Strikes uliStrikes{.clips = {{"d1", vars.uli1_hit},
                                           {"d2", vars.uli2_hit},
                                           {"d3", vars.uli3_hit},
                                           {"d4", vars.uli4_hit}},
                                 .strike = {2, 38, 39},
                                 .opening = jumpTo(2)};
  // Played on the "wdoor" of f2. The wheels go to a "wdoor" in main, so a target's name means
  // something only together with its view.
  const Drop::Exit backDoor{.opening = {2, 39, 40}};

  // clang-format off
  acceptDrops({
    // item           where        target   on    sets              then              needs also hit
    {Item::Cloves,  kPotPanel,   "door",  1,    vars.cloves_hit,  Plays{2, 34, 35}, {}, {}, "hit"},
    {Item::Cloves1, "f17",       "door",  1,    vars.cloves1_hit, Plays{2, 34, 35}, {}, {}, "hit"},
    {Item::Thread,  "f19",       "door",  1,    vars.thread_hit,  Plays{2, 24, 25}, {}, {}, "hit"},
    {Item::Sstick,  "f9",        "door",  1,    vars.sstick_hit,  Plays{2, 42, 43}, {}, {}, "hit"},
    {Item::Key3,    "f23",       "door",  1,    vars.key3_hit,    Plays{2, 10, 11}, {}, {}, "hit"},
    {Item::Key4,    "f2",        "wdoor", 1,    vars.key4_hit,    backDoor,         {}, {}, "hit"},
    {Item::Eye,     "f32",       "door",  1,    vars.eye_hit,     jumpTo(2),        {}, {}, "hit"},
    {Item::Wood,    "f11",       "door",  1,    vars.wood_hit,    jumpTo(2),        {}, {}, "hit"},
    {Item::Key2,    "f10",       "door",  1,    vars.key2_hit,    Plays{2, 25, 26}, {}, {}, "hit"},
    {Item::Chair,   "f20",       "door",  1,    vars.chair_hit,   jumpTo(2),        {}, {}, "hit"},
    {Item::Hammer,  "f22",       "door",  1,    vars.hammer_hit,  hammerStrikes,    {}, {}, "hit"},
    {Item::Uli,     "f30",       "door",  1,    vars.uli_hit,     uliStrikes,       {}, {}, "hit"},
    {Item::Knife,   "f27",       "door",  1,    vars.knife1_hit,  Plays{2, 14, 15}, {}, {}, "hit"},
    {Item::Knife,   "f26",       "door",  1,    vars.knife2_hit,  Plays{2, 17, 18}, {}, {}, "hit"},
    {Item::Wheel,   "main",      "wdoor", 1,    vars.wheel1_hit,  wheel("w1"),      {}, {}, "hit1"},
    {Item::Wheel,   "main",      "wdoor", 1,    vars.wheel2_hit,  wheel("w2"),      {}, {}, "hit2"},
    {Item::Wheel,   "main",      "wdoor", 1,    vars.wheel3_hit,  wheel("w3"),      {}, {}, "hit2"},
    {Item::Key,     "f8",        "door",  1,    vars.key_hit,     Plays{2, 32, 33}, {}, {}, "hit"},
    {Item::Bone,    "main",      "dd",    "a3", vars.bone_hit,    Plays{2, 27, 28}, {}, {}, "hit", "dog"},
    {Item::Skull,   "f29",       "door",  1,    vars.skull1_hit,  skull("s1"),      {}, {}, "hit"},
    {Item::Skull,   "f29",       "door",  1,    vars.skull2_hit,  skull("s2"),      {}, {}, "hit"},
    {Item::Skull,   "f29",       "door",  1,    vars.skull3_hit,  skull("s3"),      {}, {}, "hit"},
  });
  // clang-format on
}

void Game9::addItemCloseUps() {
  // Frame 35 is where the cloves' drop rests, so cloves1 cannot be taken before it. Taking it uses
  // up the pot, which leaves the bar.
  const auto potDoor = [this](Clip& panel) {
    furnish(panel["door"], From{35},
            PickUp{.item = Item::Cloves1,
                   .taken = vars.cloves1_taken,
                   .piece = "cloves1",
                   .then = [this] { bar().remove(Item::Pot); },
                   .gesture = Gesture::Click});
  };
  const auto sheet = [this](Clip& panel) {
    furnish(panel["part"], CoverClip{"click1", vars.click8, jumpTo(2)});
  };
  const auto paper = [this](Clip& panel) {
    furnish(panel["part"], CoverClip{"click1", vars.click6, {2, 10, 11}});
  };
  const Point at{462, 236};
  // Runs as the sheet's or the paper's panel closes, so the slot changes after the clue was
  // uncovered inside. The pot has no such picture and needs no action.
  const Action marked = [this] { markReadClues(); };
  itemCloseUps().add({
      {.item = Item::Pot, .frame = kPotPanel, .furnish = potDoor, .at = at},
      {.item = Item::Sheet, .frame = kSheetPanel, .furnish = sheet, .closed = marked, .at = at},
      {.item = Item::Paper, .frame = kPaperPanel, .furnish = paper, .closed = marked, .at = at},
  });
}

// Without this, flags already set at the start would not show in the bar until one of the two
// panels was closed.
void Game9::onFirstView() { markReadClues(); }

// Sets both slots from the flags in either direction, so repeated calls do no harm. With click6
// set and click8 not, the paper goes to frame 2 and the sheet to 1.
void Game9::markReadClues() {
  bar().slot(Item::Paper).gotoAndStop(vars.click6 ? kClueRead : 1);
  bar().slot(Item::Sheet).gotoAndStop(vars.click8 ? kClueRead : 1);
}

}  // namespace nightlatch::game9
