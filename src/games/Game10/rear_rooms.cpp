// The parlour "f1", and the rooms off it: the chapel "f7", the study "f8", the still room "f9",
// the scullery "f10" and the armoury "f11", whose door leads on to the kitchen.

#include "escape_frame/kinds.h"
#include "games/Game10/Game10.h"
#include "games/Game10/refuses.h"
#include "games/Game10/wheel_puzzle.h"

namespace nightlatch::game10 {
namespace {

// These numbers are also stored: sweeping the floor pushes DigitLock into vars.MArr2. Renumbering
// a spot therefore changes what the numbers in that list mean, and the hub's count of three has to
// cover the highest.
enum ParlourSpot { DigitLock = 1, Mirror, SeedJar };
// BowLock shares the number 1 with the parlour's DigitLock without a clash, because the armoury
// has its own hub and its own list, MArr6.
enum ArmourySpot { BowLock = 1, WheelMount };

}  // namespace

// Several things here wait on others in the same room. The page in pageBox belongs to the digit
// lock, which the broom uncovers, and the seed in the jar has to go before the doll's chair takes
// the doll. The flags in vars carry these links, so the pieces may be furnished in a different
// order from the one in which they are played.
void Game10::furnishF1(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(room, {.count = 3, .live = vars.MArr2, .openingDelay = 20ms});

  // Until the floor is swept, dust clogs the dials of the box.
  furnish(hub.closeUp(DigitLock),  //
          StateClip{{vars.puzzlesolved2, 14}}, ShownUntil{"dust", vars.broom_hitted}, From{2},
          DialLock{.answer = digits("4235"),
                   .opening = {.needs = {vars.N4235Clue_saw},
                               .solved = vars.puzzlesolved2,
                               .plays = {3, 13, 14},
                               .then =
                                   [this, &hub] {
                                     // The page comes from pageBox further down in this room. It
                                     // has served its purpose once the lock opens, so it is
                                     // removed before the spot's number goes to arrSpliceFun.
                                     removingCluePage(*this, Page::FirstDials)();
                                     hub.arrSpliceFun(DigitLock);
                                   }}},
          ClosesItself{13}, PickUp{Item::Button1, vars.but1_taken, "pt1"});

  // The eye stands in the mirror from the start; the hand only once the stick has worked.
  Clip& mirror = hub.closeUp(Mirror);
  // The spot closes for good only when both flags are set. If the eye goes first, hand3_taken is
  // still false and the mirror stays open for the stick; taking the hand then closes it. Both
  // pick-ups have to carry this action, since either may be the last.
  const Action bothTaken = hub.closingForGoodOnceAll(Mirror, {vars.eye2_taken, vars.hand3_taken});
  furnish(mirror, ShownUntil{"wand", vars.magic6_hitted},
          OnFrame{2,
                  [this, &mirror, bothTaken] {
                    furnish(mirror["eye"], PickUp{Item::Eye, vars.eye2_taken, "", bothTaken});
                  }},
          From{2},
          ItemTarget{.area = "mc1",
                     .takes = Item::MagicStick,
                     .used = vars.magic6_hitted,
                     .plays = {3, 24, 25},
                     .hint = "cc"},
          PickUp{Item::ThirdHand, vars.hand3_taken, "pt1", bothTaken});

  Clip& jar = hub.closeUp(SeedJar);
  // seed1_taken does three jobs: it hides the seed in the room's picture, marks the pick-up as
  // done, and is the condition for the doll's chair below.
  furnish(jar,  //
          ShownUntil{"seed", vars.seed1_taken}, From{2},
          PickUp{Item::FirstSeed, vars.seed1_taken, "pt1", hub.closingForGood(SeedJar)});

  // The ball comes out of the hall's HELP lock.
  furnish(room["ballPlace"],  //
          ItemTarget{"mc1", Item::Ball, vars.ball1_hitted, {2, 12, 13}},
          PickUp{Item::Arrow, vars.arrow_taken, "pt1"});
  furnish(room["pageBox"],  //
          CoverClip{"mc", vars.open2, {2, 68, 69}},
          CluePaper{Page::FirstDials, vars.clue1_clicked, "pt1"});
  furnish(room["carrot"], PickUp{Item::Carrot, vars.carrot1_taken, "pt1"});
  furnish(room["broomPlace"],
          ItemTarget{.area = "mc1",
                     .takes = Item::Broom,
                     .used = vars.broom_hitted,
                     .plays = {2, 69, 70},
                     .then =
                         [this, &hub] {
                           // Sweeping uncovers the lock, and a page under it.
                           vars.MArr2.push_back(DigitLock);
                           // ShownUntil ties this same clip to broom_hitted when the room is
                           // furnished; hiding it here clears the dust in the room already on
                           // screen.
                           hub.closeUp(DigitLock)["dust"].setVisible(false);
                           // Runs after the push, so DigitLock is already in MArr2.
                           hub.MoveFun1();
                           // This page belongs to the armoury's bow lock, and furnishF11 removes
                           // it when that lock opens.
                           addCluePage(*this, Page::Bow);
                         }},
          OnFrame{69, [this] {
                    // The notices are clips of the game itself, not of the parlour, hence the
                    // lookup on *this. Frame 69 is the middle number of the sweeping's plays.
                    for (const char* notice : {"tft", "sms"}) playHint((*this)[notice]);
                  }});
  furnish(room["buttonBox"],  //
          CoverClip{"mc", vars.open1, {2, 74, 75}}, PickUp{Item::Button2, vars.but2_taken, "pt1"});
  // The doll's chair wakes only once the seed has gone from the jar, and the parlour is entered
  // again.
  furnish(room["dollPlace"],
          ItemTarget{.area = "mc2",
                     .takes = Item::Doll,
                     .used = vars.doll1_hitted,
                     .plays = jumpTo(2),
                     .needs = {vars.seed1_taken}},
          ItemTarget{.area = "mc1",
                     .takes = Item::MagicStick,
                     .used = vars.magic3_hitted,
                     .plays = {3, 112, 113},
                     .hint = "cc"},
          PickUp{Item::VanillaCake, vars.vennila_taken, "pt1"});
}

// Opens the box at most once. It does nothing until puzzlesolved13 is set, and nothing again once
// open7 is. open7 is set before the animation starts, so a second call while the box is still
// moving stops at the first line, and a later visit finds the box open through StateClip.
void Game10::springTheRedBox(Clip& box) {
  if (!vars.puzzlesolved13 || vars.open7) return;
  vars.open7 = true;
  perform(box, kRedBoxOpens);
}

void Game10::furnishF7(Clip& view) {
  furnish(view["heartPlace"],  //
          ItemTarget{"mc1", Item::RedRibbon, vars.red_hitted, {2, 23, 24}},
          PickUp{Item::Heart, vars.heart_taken, "pt1"});
  // The arrow of the bow springs the red box.
  Clip& box = view["redBox"];
  // The box is tried whenever its clip shows frame 1, so a puzzle solved before the chapel is
  // entered opens it on arrival. The berry waits at the resting frame, where StateClip also puts a
  // box that was opened earlier.
  furnish(box, StateClip{{vars.open7, kRedBoxOpens.restAt}},
          OnFrame{1, [this, &box] { springTheRedBox(box); }}, From{kRedBoxOpens.restAt},
          PickUp{Item::RedBerry, vars.red4_taken, "pt1"});
  // The study holds another BlackIcing under black1_taken. The item is the same, so the separate
  // flags are what let each clip remember its own; the cake's dark layer needs both.
  furnish(view["black"], PickUp{Item::BlackIcing, vars.black2_taken, "pt1"});
}

void Game10::furnishF8(Clip& view) {
  // ThirdPlate is tracked by plate5_hitted; plate3_hitted belongs to the yellow plate in the
  // pantry's rack.
  furnish(view["photoPlace"],  //
          ItemTarget{"mc1", Item::ThirdPlate, vars.plate5_hitted, {2, 22, 23}},
          PickUp{Item::ThirdPhoto, vars.photo3_taken, "pt1"});
  furnish(view["black"], PickUp{Item::BlackIcing, vars.black1_taken, "pt1"});
  furnish(view["candle"], PickUp{Item::Candle, vars.candle2_taken, "pt1"});
  furnish(view["seedBowl"], PickUp{Item::SeedBowl, vars.splate_taken, "pt1"});
}

void Game10::furnishF9(Clip& view) {
  Clip& room = view["hub"];
  // With a single spot there is no enum: the literal 1 in closeUp and arrSpliceFun below is that
  // spot's number.
  CloseUpHub& hub = CloseUpHub::on(room, {.count = 1, .live = vars.MArr5, .openingDelay = 20ms});

  // Three patterns, and the first again, each from a dark grid. The middle lamp never lights.
  constexpr int o = 1;
  // x is a lit lamp and o a dark one. Counting the nine entries in order, the first pattern lights
  // 1, 3, 4, 6, 7 and 9, the second all but 5, the third 3, 6 and 9, and the fourth repeats the
  // first.
  constexpr int x = 2;
  furnish(hub.closeUp(1),  //
          StateClip{{vars.puzzlesolved7, 13}}, From{2},
          DialLock{.answer = Answer::inTurn({{x, o, x, x, o, x, x, o, x},
                                             {x, x, x, x, o, x, x, x, x},
                                             {o, o, x, o, o, x, o, o, x},
                                             {x, o, x, x, o, x, x, o, x}}),
                   .opening = {.needs = {vars.N110011Clue_saw},
                               .solved = vars.puzzlesolved7,
                               .plays = {3, 12, 13},
                               .then =
                                   [this, &hub] {
                                     removingCluePage(*this, Page::Lamps)();
                                     hub.arrSpliceFun(1);
                                   }}},
          ClosesItself{12}, PickUp{Item::Key, vars.key1_taken, "pt1"});

  // Only the fourth berry is tested, which relies on the berry sockets filling in the order
  // listed, so that red4_hitted implies the other three. With three berries and all the vegetables
  // in, red4_hitted is false and the stew is not full. The vegetables are different items and may
  // come in any order, so each is tested.
  vars.stewFull = vars.red4_hitted && vars.veg1_hitted && vars.veg2_hitted && vars.veg3_hitted;
  // The steps run in the order listed, not in the order of the area names: two ivories in mc2 lead
  // to frame 2, the bowl in mc1 to frame 3, and the full stew in mc3 plays from 4 to rest at 16.
  // Taking the stick moves the clip on to 17. The Buttons page found here is the one the kitchen's
  // button row removes when solved.
  furnish(room["cauldron"],  //
          Refuses{"mc2", {Item::Ivory}},
          SocketSet{.area = "mc2",
                    .sockets = {{Item::Ivory, vars.ivory1_hitted, "s1"},
                                {Item::Ivory, vars.ivory2_hitted, "s2"}},
                    .look = SocketLook::Plays,
                    .complete = vars.ivory2_hitted,
                    .plays = jumpTo(2)},
          // The milk runs in from the bowl, and then the cauldron wants the stew.
          ItemTarget{.area = "mc1",
                     .takes = Item::Bowl,
                     .used = vars.bowl_hitted,
                     .plays = jumpTo(3),
                     .hint = "cc",
                     .prelude = {"s3", {2, 9, 9}}},
          Refuses{"mc3", {Item::RedBerry, Item::Brains, Item::Pumps, Item::Cucumber}},
          SocketSet{.area = "mc3",
                    .sockets = {{Item::RedBerry, vars.red1_hitted, "r1"},
                                {Item::RedBerry, vars.red2_hitted, "r2"},
                                {Item::RedBerry, vars.red3_hitted, "r3"},
                                {Item::RedBerry, vars.red4_hitted, "r4"},
                                {Item::Brains, vars.veg1_hitted, "v1"},
                                {Item::Pumps, vars.veg2_hitted, "v2"},
                                {Item::Cucumber, vars.veg3_hitted, "v3"}},
                    .look = SocketLook::Plays,
                    .complete = vars.stewFull,
                    .plays = {4, 15, 16}},
          PickUp{.item = Item::MagicStick,
                 .taken = vars.magicstick_taken,
                 .piece = "pt1",
                 .plays = jumpTo(17)},
          CluePaper{Page::Buttons, vars.clue2_clicked, "pt2"});
  // The doll gained here is the one the parlour's dollPlace takes. The stick works in several
  // rooms, and each place keeps its own flag, here magic2_hitted.
  furnish(room["stickPlace"],
          ItemTarget{.area = "mc1",
                     .takes = Item::MagicStick,
                     .used = vars.magic2_hitted,
                     .plays = {2, 55, 56},
                     .hint = "cc"},
          PickUp{Item::Doll, vars.doll1_taken, "pt1"});
  furnish(room["candle"], PickUp{Item::Candle, vars.candle1_taken, "pt1"});
}

void Game10::furnishF10(Clip& view) {
  // Derived afresh from the two sockets' flags on entry, before SocketSet receives it as its
  // complete flag. The sixth plate comes from the pantry's rack.
  vars.platePair = vars.plate6_hitted && vars.plate7_hitted;
  furnish(view["platePair"],
          SocketSet{.area = "mc1",
                    .sockets = {{Item::SixthPlate, vars.plate6_hitted, "s1"},
                                {Item::FourthPlate, vars.plate7_hitted, "s2"}},
                    .look = SocketLook::Plays,
                    .complete = vars.platePair,
                    .plays = {2, 30, 31}},
          PickUp{Item::RedBerry, vars.red2_taken, "pt1"});
}

void Game10::furnishF11(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(room, {.count = 2, .live = vars.MArr6, .openingDelay = 200ms});

  // The answer is a list of four dial positions, not a word or a string of digits, so it goes in
  // as plain numbers.
  furnish(hub.closeUp(BowLock),  //
          StateClip{{vars.puzzlesolved4, 14}}, From{2},
          DialLock{.answer = {3, 2, 2, 7},
                   .opening = {.needs = {vars.N5Clue_saw},
                               .solved = vars.puzzlesolved4,
                               .plays = {3, 13, 14},
                               .then =
                                   [this, &hub] {
                                     removingCluePage(*this, Page::Bow)();
                                     hub.arrSpliceFun(BowLock);
                                   }}},
          ClosesItself{13}, PickUp{Item::Bow, vars.bow_taken, "pt1"});

  // The empty mount shows a word; the wheel set in it turns, and the two wheels open the door.
  Clip& mount = hub.closeUp(WheelMount);
  Clip& door = room["dor1"];
  constexpr Plays kDoorOpens{2, 20, 21};
  // Covers a visit after the puzzle is solved: the door stands at frame 21 with its hotspots open.
  // On the visit that solves it, the opened action below plays the door instead.
  furnish(door, StateClip{{vars.puzzlesolved11, kDoorOpens.restAt}},
          OpensHotspots{kDoorOpens.restAt});
  // Seeing frame 2 sets CLOSEClue_saw, which the nursery's letter lock needs, and that lock's box
  // holds the wheel this mount takes. The player therefore has to look here, go to the nursery and
  // come back. Setting the wheel moves the mount to frame 3 for the puzzle.
  furnish(mount,  //
          ShownUntil{"gg", vars.puzzlesolved11}, From{2}, ClueView{2, vars.CLOSEClue_saw},
          ItemTarget{"mc1", Item::Wheel, vars.wheel_hitted, jumpTo(3)},
          WheelPuzzle{.solved = vars.puzzlesolved11,
                      .then = hub.retiring({WheelMount}),
                      .opened = [&hub, &mount, &door, kDoorOpens] {
                        hub.endFun1();
                        // The mount is reset and hidden before the door starts, so it does not
                        // hang in front of the moving door.
                        mount.gotoAndStop(1);
                        mount.hide();  // its wheels swing away with the door
                        script(door, kDoorOpens);
                        perform(door, kDoorOpens);
                      }});

  // The opened action hides the mount only on the visit that solves the puzzle; on later visits
  // this line keeps it hidden.
  mount.setVisible(!vars.puzzlesolved11);
  furnish(room["knife"], PickUp{Item::Knife, vars.knife_taken, "pt1"});
}

}  // namespace nightlatch::game10
