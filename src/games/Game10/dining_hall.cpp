// The dining hall "f3", beyond the kitchen, where the feast is laid and the game ends.

#include "escape_frame/kinds.h"
#include "games/Game10/Game10.h"

namespace nightlatch::game10 {
namespace {

enum DiningSpot {
  Candelabra = 1,
  DustBowl,
  PhotoFrame,
  ZGrid,
  StarLock,
  LegStand,
  BellLock,
  KeyDoor,
  GhostChair,
  EyeJar
};

}  // namespace

void Game10::furnishF3(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(room, {.count = 10, .live = vars.MArr4, .openingDelay = 200ms});

  // The dust spilt in the bowl writes the word of the hall's lock.
  furnish(hub.closeUp(DustBowl),  //
          From{2}, ItemTarget{"mc1", Item::Dust, vars.dust_hitted, {3, 57, 58}});

  furnish(hub.closeUp(LegStand),  //
          StateClip{{vars.leg_hitted, 21}}, From{2},
          ItemTarget{.area = "mc1",
                     .takes = Item::Leg,
                     .used = vars.leg_hitted,
                     .plays = {3, 20, 21},
                     .then = [&hub] { hub.arrSpliceFun(LegStand); }},
          ClosesItself{20}, PickUp{Item::ZPiece, vars.zpiece_taken, "pt1"});

  Clip& keyDoor = hub.closeUp(KeyDoor);
  furnish(keyDoor,  //
          StateClip{{vars.key1_hitted, 11}}, From{2}, LooseCover{"mc", jumpTo(3)},
          ItemTarget{.area = "mc1",
                     .takes = Item::Key,
                     .used = vars.key1_hitted,
                     .plays = {4, 10, 11},
                     .then = [&hub] { hub.arrSpliceFun(KeyDoor); }},
          ClosesItself{10}, PickUp{Item::Baby, vars.baby_taken, "pt1"});

  // Each opening of the jar stirs it again.
  Clip& jar = hub.closeUp(EyeJar);
  const auto jarEmpty = [this, &hub] {
    if (vars.eye1_taken && vars.hand2_taken) {
      hub.arrSpliceFun(EyeJar);
      hub.endFun();
    }
  };
  furnish(jar, From{2}, LockedAnimation{{3, 7, 8}},
          OnFrame{8, [this, &jar, jarEmpty] {
                    furnish(jar["eye"], PickUp{Item::Eye, vars.eye1_taken, "", jarEmpty});
                    furnish(jar["hand"], PickUp{Item::SecondHand, vars.hand2_taken, "", jarEmpty});
                  }});

  furnish(room["strawBox"],  //
          CoverClip{"mc", vars.open9, {2, 30, 31}}, PickUp{Item::Straw, vars.brown_taken, "pt1"});
  // The knife's first cut frees the white rose, which falls straight into the bar.
  furnish(
      room["roseStem"],
      ItemTarget{
          .area = "mc1", .takes = Item::Knife, .used = vars.knife1_hitted, .plays = {2, 36, 37}},
      OnFrame{37, [this, &room] {
                room["roseStem.pt1"].hide();
                if (vars.white_taken) return;
                vars.white_taken = true;
                subtakeInv(Item::WhiteRose);
              }});
  furnish(room["heartPlace"],  //
          ItemTarget{"mc1", Item::Heart, vars.heart_hitted, {2, 60, 61}},
          CluePaper{Page::Sequence, vars.clue3_clicked, "pt1"});
  furnish(room["stickPlace"],
          ItemTarget{.area = "mc1",
                     .takes = Item::MagicStick,
                     .used = vars.magic1_hitted,
                     .plays = {2, 101, 102},
                     .hint = "cc"},
          PickUp{Item::Leg, vars.leg_taken, "pt1"});
}

}  // namespace nightlatch::game10
