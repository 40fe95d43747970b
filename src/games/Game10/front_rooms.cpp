// The hall, "main", and the three rooms off it: the sewing room "f4", the pantry "f5" and the
// nursery "f6".

#include "escape_frame/kinds.h"
#include "games/Game10/Game10.h"

namespace nightlatch::game10 {
namespace {

enum HallSpot { HelpLock = 1, MarrowBasket };

}  // namespace

void Game10::furnishMain(Clip& view) {
  Clip& button = ViewWrapper{.closeDelay = 20ms}.arm(view);
  Clip& room = view["dor"];
  CloseUpHub& hub =
      CloseUpHub::on(room, {.count = 2, .live = vars.MArr1, .openingDelay = 200ms}, &button);

  // The word in the dust of the dining hall opens the letter lock.
  furnish(hub.closeUp(HelpLock),  //
          StateClip{{vars.puzzlesolved1, 14}}, From{2},
          DialLock{.answer = letters("HELP"),
                   .opening = {.needs = {vars.dust_hitted},
                               .solved = vars.puzzlesolved1,
                               .plays = {3, 13, 14},
                               .then =
                                   [this, &hub] {
                                     retiringElsewhere(vars.MArr4, {2})();
                                     hub.arrSpliceFun(HelpLock);
                                   }}},
          ClosesItself{13}, PickUp{Item::Ball, vars.ball1_taken, "pt1"});

  Clip& basket = hub.closeUp(MarrowBasket);
  furnish(basket,  //
          ShownUntil{"veg", vars.veg1_taken}, From{2},
          PickUp{Item::Marrow, vars.veg1_taken, "pt1", hub.closingForGood(MarrowBasket)});

  furnish(room["vase"],  //
          ItemTarget{"mc1", Item::WhiteRose, vars.white_hitted, {2, 19, 20}},
          PickUp{Item::RedRibbon, vars.red_taken, "pt1"});

  // Through its door the hall shows the cradle of the nursery, with the baby once it lies there
  // and the pale hand until it is taken, until the door is shut on a room with nothing left.
  constexpr int kEmptyCradle = 1;
  constexpr int kBabyAndHand = 2;
  constexpr int kBabyAlone = 3;
  room["nurseryWant"].setVisible(!vars.baby_hitted);
  room["nurseryCradle"].gotoAndStop(!vars.baby_hitted  ? kEmptyCradle
                                    : vars.hand1_taken ? kBabyAlone
                                                       : kBabyAndHand);
  // The hotspots are armed before the view is furnished: frame 2 is the door drawn shut.
  room["nurseryCradle"].setVisible(room["mv3"].frame() == 1);
  room["portrait"].setInputEnabled(false);
}

void Game10::furnishF4(Clip& view) {
  vars.handsPlaced = vars.hand1_hitted && vars.hand2_hitted;
  furnish(
      view["hands"],
      SocketSet{.area = "mc1",
                .sockets = {{Item::SecondHand, vars.hand1_hitted, "s1"},
                            {Item::FirstHand, vars.hand2_hitted, "s2"}},
                .look = SocketLook::Plays,
                .complete = vars.handsPlaced,
                .plays = jumpTo(2)},
      CoverClip{"mc", vars.open3, {3, 7, 8}},
      PickUp{
          .item = Item::RedBerry, .taken = vars.red1_taken, .piece = "pt1", .plays = {9, 14, 15}});
}

void Game10::furnishF5(Clip& view) {
  vars.platesRacked =
      vars.plate1_hitted && vars.plate2_hitted && vars.plate3_hitted && vars.plate4_hitted;
  Clip& rack = view["rackLamp.dor1"];
  constexpr Plays kDoorOpens{3, 11, 12};
  const auto openDoor = [this, &rack, kDoorOpens] {
    if (vars.open6 || !vars.fire10_hitted || !vars.platesRacked) return;
    vars.open6 = true;
    script(rack, kDoorOpens);  // its unlocking frame, too
    performLocked(rack, kDoorOpens);
  };
  const Sockets plates = {{Item::FirstPlate, vars.plate1_hitted, "s1"},
                          {Item::SecondPlate, vars.plate2_hitted, "s2"},
                          {Item::YellowPlate, vars.plate3_hitted, "s3"},
                          {Item::BrainPlate, vars.plate4_hitted, "s4"}};
  furnish(
      rack, StateClip{{vars.open6, kDoorOpens.restAt}},
      // Shown open, the rack holds its plates still.
      OnFrame{kDoorOpens.restAt, [&rack, plates] { showSockets(rack, plates, SocketLook::Plays); }},
      SocketSet{.area = "mc1",
                .sockets = plates,
                .look = SocketLook::Plays,
                .complete = vars.platesRacked,
                .plays = jumpTo(2)},
      // The last plate leaves input off for the door, which waits for the lamp.
      OnFrame{2,
              [this, openDoor] {
                if (vars.fire10_hitted) {
                  openDoor();
                } else {
                  EnabledFunc();
                }
              }},
      From{kDoorOpens.restAt}, PickUp{Item::SixthPlate, vars.plate6_taken, "pt1"});
  furnish(view["rackLamp.lamp"], ItemTarget{.area = "mc2",
                                            .takes = Item::Fire,
                                            .used = vars.fire10_hitted,
                                            .plays = jumpTo(2),
                                            .then = [this, openDoor] {
                                              if (vars.platesRacked) {
                                                DisabledFunc();
                                                openDoor();
                                              }
                                            }});
  furnish(view["dust"], PickUp{Item::Dust, vars.dust_taken, "pt1"});
  furnish(view["skullPlace"],
          ItemTarget{.area = "mc1",
                     .takes = Item::MagicStick,
                     .used = vars.magic4_hitted,
                     .plays = {2, 49, 50},
                     .hint = "cc"},
          PickUp{Item::HornedSkull, vars.skull2_taken, "pt1"});
}

void Game10::furnishF6(Clip& view) {
  // The word on the empty wheel mount of the armoury opens the letter lock, and its box.
  furnish(view["closeLock"],
          DialLock{.answer = letters("CLOSE"),
                   .opening = {.needs = {vars.CLOSEClue_saw},
                               .solved = vars.puzzlesolved6,
                               .plays = {2, 13, 14}}},
          PickUp{Item::Wheel, vars.wheel_taken, "pt1"});
  furnish(view["cradle"],  //
          ItemTarget{"mc1", Item::Baby, vars.baby_hitted, {2, 49, 50}},
          PickUp{Item::FirstHand, vars.hand1_taken, "pt1"});
}

}  // namespace nightlatch::game10
