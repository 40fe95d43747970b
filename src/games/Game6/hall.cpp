// "main": the hall of masks. Its doors lead to every other room; the ladder reaches the knife, the
// ruby chest gives the candle, and the master key opens the way out.

#include "escape_frame/kinds.h"
#include "games/Game6/Game6.h"

namespace nightlatch::game6 {
namespace {

enum Spot { ExitDoor = 1, RubyChest, KnifeShelf };

}  // namespace

void Game6::furnishHall(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(
      room, {.count = 3, .live = vars.MArr6, .openingDelay = 200ms, .hotArea = "dd"});

  // The ladder, once it stands below the shelf, is the way up to the knife.
  furnish(room["ladder"],
          OnFrame{2,
                  [this, &hub] {
                    if (vars.knife_taken || std::ranges::count(vars.MArr6, KnifeShelf) > 0) return;
                    vars.MArr6.push_back(KnifeShelf);
                    hub.MoveFun1();
                  }},
          DragPiece{{.piece = "lad1", .place = "lad2"}, vars.open15, jumpTo(2)});

  furnish(room["mask"], PickUp{Item::Mask, vars.mask3_taken, "pt1"});
  furnish(room["medal"], PickUp{Item::Medal, vars.icon2_taken, "pt1"});

  furnish(hub.closeUp(ExitDoor),  //
          From{2}, ItemTarget{"mc1", Item::MasterKey, vars.key3_hitted, {3, 0, 86}}, GameEnd{});

  furnish(hub.closeUp(RubyChest),
          OnFrame{1,
                  [this, &chest = hub.closeUp(RubyChest)] {
                    chest["pt2"].setVisible(!vars.light_taken);
                    chest["pt3"].setVisible(!vars.open13);
                    // The rubies set in it, as the room sees them.
                    const bool* set[] = {&vars.red1_hitted, &vars.red2_hitted, &vars.red3_hitted,
                                         &vars.red4_hitted};
                    for (int ruby = 1; ruby <= 4; ++ruby) {
                      chest[numbered("r", ruby)].setVisible(*set[ruby - 1]);
                    }
                  }},
          From{2},
          SocketSet{.area = "mc1",
                    .sockets = {{Item::Rubies, vars.red1_hitted, "s1"},
                                {Item::Rubies, vars.red2_hitted, "s2"},
                                {Item::Rubies, vars.red3_hitted, "s3"},
                                {Item::Rubies, vars.red4_hitted, "s4"}},
                    .look = SocketLook::Plays,
                    .complete = vars.red4_hitted,
                    .plays = jumpTo(3)},
          CoverClip{"mc4", vars.open13, {4, 12, 13}}, CoverClip{"mc2", vars.open12, {14, 33, 34}},
          ItemTarget{"mc3", Item::Shears, vars.cut_hitted, {35, 56, 57}},
          OnFrame{57, [this, &hub] {
                    // The candle inside is handed over without a flight.
                    if (vars.light_taken) return;
                    vars.light_taken = true;
                    bar().handOver(Item::Candle);
                    hub.arrSpliceFun(RubyChest);
                    hub.endFun();
                  }});

  furnish(hub.closeUp(KnifeShelf), ShownUntil{"s1", vars.knife_taken}, From{2},
          PickUp{Item::Knife, vars.knife_taken, "pt1", hub.closingForGood(KnifeShelf)});

  // What has been done in the other rooms shows on the portraits of the hall.
  furnish(room["copyLock1"],
          DisplayCopy{.states = {{vars.puzzlesolved1, 2}}, .rewards = {{"pt1", vars.key1_taken}}});
  furnish(room["copyLock3"], DisplayCopy{.states = {{vars.puzzlesolved3, 2}},
                                         .rewards = {{"pt1", vars.clue1_clicked}}});
  furnish(room["copyDoor"], DisplayCopy{.states = {{vars.key1_hitted, 2}}});
  furnish(room["copyLock4"], DisplayCopy{.states = {{vars.puzzlesolved4, 2}},
                                         .rewards = {{"pt1", vars.cutter_taken}}});
  furnish(room["copyLock6"],
          DisplayCopy{.states = {{vars.puzzlesolved6, 2}}, .rewards = {{"pt1", vars.icon1_taken}}});
  furnish(room["copyLock5"],
          DisplayCopy{.states = {{vars.puzzlesolved5, 2}}, .rewards = {{"pt1", vars.box2_taken}}});
  furnish(room["copySkull"],
          DisplayCopy{.states = {{vars.open11, 2}}, .rewards = {{"pt1", vars.skull_taken}}});
  furnish(room["copyHand"], DisplayCopy{.states = {{vars.hand_taken, 2}}});
  furnish(room["copyBone"], DisplayCopy{.rewards = {{"pt1", vars.bone1_taken}}});
  furnish(room["copyShelf"], DisplayCopy{.sockets = {{"s1", vars.box1_hitted},
                                                     {"s2", vars.box2_hitted},
                                                     {"s3", vars.box3_hitted}}});
  furnish(room["copyMedals"],
          DisplayCopy{.sockets = {{"s1", vars.icon1_hitted}, {"s2", vars.icon2_hitted}}});
}

}  // namespace nightlatch::game6
