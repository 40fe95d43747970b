// The four rooms and their close-ups. What is dropped where is in Game9.cpp.

#include "escape_frame/kinds.h"
#include "games/Game9/Game9.h"

namespace nightlatch::game9 {
namespace {

/// Once `started` is set the object plays by itself, the first time it is shown so.
struct StartsOnce {
  const bool& started;
  const bool& done;
  Plays plays;

  void install(ViewObject& object) const {
    Clip& clip = object.clip();
    // The init-capture binds to the flag itself and not to this StartsOnce, which is a temporary
    // where it is used; the plays are copied for the same reason. The flag and the clip must
    // therefore outlive the handler.
    object.await(done, plays, [&clip, &started = started, plays = plays] {
      if (started) perform(clip, plays);
    });
  }
};

/// Ten tiles joined by fifteen links; frame 4 is the hole.
std::vector<TileBoard::Tile> yardTiles() {
  // clang-format off
  return {
    {1, {2, 4, 5}}, {3, {1, 3, 6}}, {3, {2, 7}},       {3, {1, 5, 8}},  {2, {1, 4, 6, 8}},
    {1, {2, 5, 7, 9}}, {4, {3, 6, 10}}, {2, {4, 5, 9}}, {1, {6, 8, 10}}, {2, {9, 7}},
  };
  // clang-format on
}

// It stands on the seventh tile both in yardTiles and in the goal, so the solved board has its gap
// where it began.
constexpr int kHole = 4;

}  // namespace

// The yard, behind the dog.

void Game9::addYard() {
  const Furnish clueBoard = holding("clue", CoverClip{"click1", vars.click1, {2, 15, 16}});
  // Sliding only moves frames about, so the goal must hold the same ones as yardTiles: three each
  // of frames 1, 2 and 3, and one hole. The first tile, for example, starts on frame 1 and must
  // end on 2. click1 comes from the cover in f6.
  const SlidingPuzzle puzzle{.board = {.tiles = yardTiles(),
                                       .goal = {2, 2, 2, 1, 1, 1, kHole, 3, 3, 3},
                                       .opening = {.needs = {vars.click1},
                                                   .solved = vars.puzzle,
                                                   .plays = {2, 19, 20},
                                                   .pause = 400ms},
                                       .glow = {.colour = 0xFFFFFF, .blurX = 7, .blurY = 7}},
                             .holeFrame = kHole,
                             .oneTap = true,
                             .gameWaits = true};
  const Furnish board =
      holding("board", puzzle, pickUpOnClick(Item::Bone, vars.bone_taken, "bone"));
  const Furnish shed = holding("door", OnFrame{32, [this] {
                                                 EnabledFunc();
                                                 gotoAndStop("main");
                                               }});
  const Furnish hammer = holding("hammer", pickUpOnClick(Item::Hammer, vars.hammer_taken, ""));
  // Showing f14 is enough to set this flag; no tap is needed.
  const Furnish sums = [this](Clip&) { vars.board = true; };
  // click5 is set under the cover in f30 on the porch, so this lock in the yard waits for a clue
  // from the next room.
  const DialLock shapes{
      .answer = {4, 3, 5, 2},
      .opening = {.needs = {vars.click5}, .solved = vars.shapedone, .plays = {2, 3, 4}}};
  const Furnish shapeLock =
      holding("lock", shapes, pickUpOnClick(Item::Eye, vars.eye_taken, "eye"));

  navigation().addRooms({{.label = "main",
                          .furnish = by(&Game9::furnishYard),
                          .right = "f1",
                          .rightNeeds = {vars.bone_hit}}});
  // clang-format off
  navigation().addCloseUps("main", {
    // view hotspot furnishing closed by              opened by
    {"f6",  "mv4",  clueBoard,  {vars.puzzle}},
    {"f7",  "mv2",  board,      {vars.bone_taken}},
    {"f8",  "mv5",  shed,       {vars.key_hit}},
    {"f14", "mv7",  sums,       {vars.num74}},
    {"f17", "mv1",  nullptr,    {vars.hndone}},
    {"f21", "mv3",  hammer,     {vars.hammer_taken}},
    {"f31", "mv6",  shapeLock,  {vars.eye_taken},      {vars.bone_hit}},
  });
  // clang-format on
}

// The room is drawn from the record: a close-up changes a flag, and the copy here takes its look
// from that flag when the yard is furnished.
void Game9::furnishYard(Clip& view) {
  furnish(view["sstick"], pickUpOnClick(Item::Sstick, vars.sstick_taken, ""));
  // The wheels share one item number, so each needs a flag of its own to tell which of them still
  // lie here.
  furnish(view["wheel_1"], PickUp{Item::Wheel, vars.wheel1});
  furnish(view["wheel_2"], PickUp{Item::Wheel, vars.wheel2});
  furnish(view["wheel_3"], PickUp{Item::Wheel, vars.wheel3});
  furnish(view["wdoor"], From{27}, pickUpOnClick(Item::Key, vars.key_taken, "key"));
  // Only a picture here: the hammer is taken in close-up f21.
  view["hammer"].setVisible(!vars.hammer_taken);

  // The shed door seen from the yard swings open once, the first time after the key was used.
  Clip& shed = view["dd"];
  script(shed, playsFreely(2, shed.frameNumber("a3")));
  // With neither flag the shed is left as it is; with key_hit alone it plays from frame 2 to a3;
  // once key1_hit is set it stands on a3.
  if (vars.key1_hit) {
    shed.gotoAndStop("a3");
  } else if (vars.key_hit) {
    // Set before the play starts, so that leaving the yard halfway through still sends the next
    // visit straight to a3.
    vars.key1_hit = true;
    shed.gotoAndPlay(2);
  }
  // The dog, given the bone, lies down and lets the player by.
  furnish(shed["dog"], OnFrame{28, [this] {
                                 // bone_hit opens both the way right to f1 and close-up f31, and
                                 // it changes while the yard is on view, so the controls and
                                 // hotspots are renewed here without leaving the room.
                                 navigation().showControls();
                                 navigation().armHotspots();
                               }});

  // The states pick the frame that matches the close-up, and the rewards tie a piece inside the
  // copy to its taken flag. Here shapedone leads to a3, and eye_taken decides about the eye.
  furnish(view["shapeCopy"],
          DisplayCopy{.states = {{vars.shapedone, "a3"}}, .rewards = {{"eye", vars.eye_taken}}});
  furnish(view["boardCopy"],
          DisplayCopy{.states = {{vars.puzzle, "a3"}}, .rewards = {{"bone", vars.bone_taken}}});
  furnish(view["clueCopy"], DisplayCopy{.states = {{vars.click1, "a3"}}});
  // The finger lock in the cellar needs this same flag.
  furnish(view["handsCopy"], DisplayCopy{.states = {{vars.cloves1_hit, "a3"}}});
}

// The porch of the cottage.

void Game9::addPorch() {
  const Furnish stickBox =
      holding("door", From{43}, pickUpOnClick(Item::Key2, vars.key2_taken, "key2"));
  // key2_hit closes f10 and opens the way right on the porch. A player still in the close-up goes
  // through by tapping the door, which is armed at frame 26 and leads straight to the kitchen.
  const Furnish frontDoor =
      holding("door", From{26}, OnFrame{26, [this] {
                                          (*this)["view.door.click"].arm(
                                              Gesture::Click, [this] { gotoAndStop("f2"); });
                                        }});
  // The name click1 is that of a clip in the art, used by five covers, and does not tell the flag:
  // here the tap sets click10, while vars.click1 belongs to the clue in the yard.
  const Furnish woodDoor =
      holding("door", From{2}, CoverClip{"click1", vars.click10, playsFreely(3, 4)},
              pickUpOnClick(Item::Sheet, vars.sheet_taken, "sheet"));
  // Each dial accepts any value of its own set, so 6, 4, 7, 3, 5 opens the lock, and so does 8,
  // 10, 7, 11, 9 or a mixture of the two. Each pair adds up to 14, and the middle dial has 7
  // alone.
  const DialLock heights{
      .answer = Answer::eachAmong({{6, 8}, {4, 10}, {7}, {3, 11}, {5, 9}}),
      .opening = {
          .needs = {vars.click8}, .solved = vars.ballmove, .plays = {2, 3, 4}, .then = [this] {
            // The sheet goes with whichever lock is solved second. If this one is first, num74 is
            // unset and the sheet stays; the symbol lock then finds ballmove set and removes it.
            if (vars.num74) bar().remove(Item::Sheet);
          }}};
  const Furnish ballLock =
      holding("lock", heights, pickUpOnClick(Item::Pot, vars.pot_taken, "pot"));
  const Furnish threadDoor = [this](Clip& view) {
    Clip& door = view["door"];
    furnish(door, From{25}, OnFrame{25, [this, &door] {
                                      door["chair"].hide();
                                      // The chair is hidden before this test, so a door that
                                      // reaches frame 25 again shows no chair, yet the item is not
                                      // given twice.
                                      if (vars.chair_taken) return;
                                      vars.chair_taken = true;
                                      subtakeInv(Item::Chair);
                                    }});
  };
  const Furnish skull1 = holding("door", From{18}, PickUp{Item::Skull, vars.skull1, "skull_1"});
  const Furnish skull3 = holding("door", From{15}, PickUp{Item::Skull, vars.skull3, "skull_3"});
  const Furnish skullCover = holding("cover", CoverClip{"click1", vars.click4, {2, 7, 8}},
                                     PickUp{Item::Skull, vars.skull2, "skull_2"});
  // f30 is closed by shapedone and not by click5, so the player can come back to it until the
  // shape lock in the yard is solved.
  const Furnish uliDoor = holding("door", From{2}, CoverClip{"click1", vars.click5, {3, 21, 22}});

  navigation().addRooms({{.label = "f1",
                          .furnish = by(&Game9::furnishPorch),
                          .left = "main",
                          .right = "f2",
                          .rightNeeds = {vars.key2_hit}}});
  // clang-format off
  navigation().addCloseUps("f1", {
    // view hotspot furnishing  closed by
    {"f9",  "bv1",  stickBox,   {vars.key2_taken}},
    {"f10", "bv2",  frontDoor,  {vars.key2_hit}},
    {"f11", "bv3",  woodDoor,   {vars.sheet_taken}},
    {"f15", "bv4",  ballLock,   {vars.pot_taken}},
    {"f19", "bv5",  threadDoor, {vars.chair_taken}},
    {"f26", "bv9",  skull1,     {vars.skull1}},
    {"f27", "bv7",  skull3,     {vars.skull3}},
    {"f28", "bv6",  skullCover, {vars.skull2}},
    {"f30", "bv8",  uliDoor,    {vars.shapedone}},
  });
  // clang-format on
}

void Game9::furnishPorch(Clip& view) {
  // The numbers cross over: knife1_hit belongs to f27 and skull 3, knife2_hit to f26 and skull 1.
  // Pairing equal numbers would show the wrong door open.
  furnish(view["knife27Copy"],
          DisplayCopy{.states = {{vars.knife1_hit, "a3"}}, .rewards = {{"skull_3", vars.skull3}}});
  furnish(view["knife26Copy"],
          DisplayCopy{.states = {{vars.knife2_hit, "a3"}}, .rewards = {{"skull_1", vars.skull1}}});
  furnish(view["coverCopy"],
          DisplayCopy{.states = {{vars.click4, "a3"}}, .rewards = {{"skull_2", vars.skull2}}});
  // The later state is listed first: wood_hit stands for frame 2, and the cover found from there
  // on sets click10, which stands for a3. The uli copy keeps the same order.
  furnish(view["woodCopy"], DisplayCopy{.states = {{vars.click10, "a3"}, {vars.wood_hit, 2}},
                                        .rewards = {{"sheet", vars.sheet_taken}}});
  furnish(view["frontCopy"], DisplayCopy{.states = {{vars.key2_hit, "a3"}}});
  furnish(view["ballCopy"],
          DisplayCopy{.states = {{vars.ballmove, "a3"}}, .rewards = {{"pot", vars.pot_taken}}});
  furnish(view["uliCopy"], DisplayCopy{.states = {{vars.click5, "a3"}, {vars.uli_hit, 2}},
                                       .pieces = {{"d1", vars.uli1_hit},
                                                  {"d2", vars.uli2_hit},
                                                  {"d3", vars.uli3_hit},
                                                  {"d4", vars.uli4_hit}}});
  furnish(view["stickCopy"],
          DisplayCopy{.states = {{vars.sstick_hit, "a3"}}, .rewards = {{"key2", vars.key2_taken}}});
  view["threadCopy.chair"].setVisible(!vars.chair_taken);
}

// The kitchen, with the way out.

void Game9::addKitchen() {
  // The dials must read 7, 4, 9, 3, 6, and board must have been set by a look at f14 in the yard.
  // Solving the lock sets num74, which closes f14.
  const DialLock symbols{.answer = digits("74936"),
                         .opening = {.needs = {vars.click8, vars.board},
                                     .solved = vars.num74,
                                     .plays = {2, 3, 4},
                                     .then = [this] {
                                       // Mirrors the test in the ball lock. Each looks at the
                                       // other's flag, so the two must be changed together.
                                       if (vars.ballmove) bar().remove(Item::Sheet);
                                     }}};
  const Furnish symbolLock =
      holding("lock", symbols, pickUpOnClick(Item::Cloves, vars.cloves_taken, "cloves"));
  const Furnish sockets =
      holding("door", From{11}, pickUpOnClick(Item::Uli, vars.uli_taken, "uli"));

  // No condition guards the way right to the cellar. Among the close-ups, chair_hit closes f20 and
  // opens f22, so the second takes over from the first until nol closes it too.
  navigation().addRooms(
      {{.label = "f2", .furnish = by(&Game9::furnishKitchen), .left = "f1", .right = "f3"}});
  // clang-format off
  navigation().addCloseUps("f2", {
    // view hotspot furnishing  closed by          opened by
    {"f13", "mv16", symbolLock, {vars.cloves_taken}},
    {"f20", "mv14", nullptr,    {vars.chair_hit}},
    {"f22", "mv15", nullptr,    {vars.nol},         {vars.chair_hit}},
    {"f29", "mv17", sockets,    {vars.uli_taken}},
  });
  // clang-format on
}

void Game9::furnishKitchen(Clip& view) {
  // This cover lies in the room itself, so the wood is picked up here and needs no close-up or
  // copy.
  furnish(view["cover"], CoverClip{"click1", vars.click3, {2, 9, 10}},
          pickUpOnClick(Item::Wood, vars.wood_taken, "wood"));
  furnish(view["lockCopy"],
          DisplayCopy{.states = {{vars.num74, "a3"}}, .rewards = {{"cloves", vars.cloves_taken}}});
  furnish(view["skullCopy"], DisplayCopy{.states = {{vars.skull_hit, "a3"}},
                                         .rewards = {{"uli", vars.uli_taken}},
                                         .pieces = {{"s1", vars.skull1_hit},
                                                    {"s2", vars.skull2_hit},
                                                    {"s3", vars.skull3_hit}}});
  furnish(view["hammerCopy"], DisplayCopy{.states = {{vars.hammer_hit, "a3"}},
                                          .pieces = {{"d1", vars.hammer1_hit},
                                                     {"d2", vars.hammer2_hit},
                                                     {"d3", vars.hammer3_hit},
                                                     {"d4", vars.hammer4_hit}}});
  furnish(view["chairCopy"], DisplayCopy{.states = {{vars.chair_hit, 2}}});
}

// The cellar.

void Game9::addCellar() {
  const DialLock fingers{
      .answer = {4, 3, 2, 1, 4, 4, 3, 3, 1, 4},
      .opening = {.needs = {vars.cloves1_hit}, .solved = vars.hndone, .plays = {2, 3, 4}}};
  // One lock gives two items, so f18 lists both flags as closing it, and the copy in furnishCellar
  // ties each reward to its own flag.
  const Furnish fingerLock =
      holding("lock", fingers, pickUpOnClick(Item::Thread, vars.thread_taken, "thread"),
              pickUpOnClick(Item::Key3, vars.key3_taken, "key3"));
  // The paper serves this lock alone, so it leaves the bar at once, without the test of a second
  // lock that the sheet needs.
  const DialLock letterDials{.answer = letters("NOLCK"),
                             .opening = {.needs = {vars.click6, vars.hammer_hit},
                                         .solved = vars.nol,
                                         .plays = {2, 10, 11},
                                         .then = [this] { bar().remove(Item::Paper); }}};
  const Furnish letterLock =
      holding("lock", letterDials, pickUpOnClick(Item::Knife, vars.knife_taken, "knife"));
  const Furnish paperDoor =
      holding("door", From{11}, pickUpOnClick(Item::Paper, vars.paper_taken, "paper"));

  navigation().addRooms({{.label = "f3", .furnish = by(&Game9::furnishCellar), .left = "f2"}});
  // clang-format off
  navigation().addCloseUps("f3", {
    // view hotspot furnishing                   closed by
    {"f18", "mv18", fingerLock,                  {vars.thread_taken, vars.key3_taken}},
    {"f23", "mv21", paperDoor,                   {vars.paper_taken}},
    {"f25", "mv19", letterLock,                  {vars.knife_taken}},
    {"f32", "mv20", by(&Game9::furnishEyePlace), {vars.key4_taken}},
  });
  // clang-format on
}

void Game9::furnishCellar(Clip& view) {
  furnish(view["fingerCopy"],
          DisplayCopy{.states = {{vars.hndone, "a3"}},
                      .rewards = {{"thread", vars.thread_taken}, {"key3", vars.key3_taken}}});
  furnish(view["paperCopy"],
          DisplayCopy{.states = {{vars.key3_hit, "a3"}}, .rewards = {{"paper", vars.paper_taken}}});
  // f32 has two copies because its two steps are recorded apart: eye_hit can be set while cc, the
  // flag of the key clip, is not.
  furnish(view["keyCopy"],
          DisplayCopy{.states = {{vars.cc, "a3"}}, .rewards = {{"key4", vars.key4_taken}}});
  furnish(view["eyeCopy"], DisplayCopy{.states = {{vars.eye_hit, 2}}});
  // The letter lock's copy keeps its knife within reach.
  Clip& letters = view["letterCopy"];
  furnish(letters, DisplayCopy{.states = {{vars.nol, "a3"}}});
  // The copy and close-up f25 offer the knife under one flag, so it cannot be gained twice. Until
  // nol is set the copy gets no pick-up.
  if (vars.nol) furnish(letters, From{"a3"}, pickUpOnClick(Item::Knife, vars.knife_taken, "knife"));
}

void Game9::furnishEyePlace(Clip& view) {
  Clip& key = view["chair"];
  // Covers a return to this view with the eye placed but the clip not yet played. cc is set on
  // frame 2, the first one played, so it means that the clip has started, not that it has ended.
  furnish(key, StartsOnce{vars.eye_hit, vars.cc, {2, 12, 13}}, SetsFlag{2, vars.cc},
          pickUpOnClick(Item::Key4, vars.key4_taken, "key4"));
  // The eye in its place starts the key clip a moment later, unless it has started by itself.
  furnish(view["door"], OnFrame{2, [this, &view, &key] {
                                  if (vars.cc) return;
                                  view["door"].after(300ms, [this, &key] {
                                    // Tested again because StartsOnce may have set the clip going
                                    // during the 300 ms, and a second start would throw it back to
                                    // frame 2.
                                    if (vars.cc) return;
                                    EnabledFunc();
                                    perform(key, {2, 12, 13});
                                  });
                                }});
}

}  // namespace nightlatch::game9
