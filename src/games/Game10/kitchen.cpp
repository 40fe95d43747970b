// The kitchen "f2", reached through the armoury.

#include "escape_frame/kinds.h"
#include "games/Game10/Game10.h"

namespace nightlatch::game10 {
namespace {

// Spot numbers start at 1 and have to stay within the hub's count of five. furnishCakeAndStick has
// its own constants, 1 and 5, for Cake and Oven, so moving either one here means changing it there
// as well.
enum KitchenSpot { Cake = 1, Larder, ButtonRow, BoneDish, Oven };

}  // namespace

void Game10::furnishF2(Clip& view) {
  Clip& button = ViewWrapper{.closeDelay = 200ms}.arm(view);
  Clip& room = view["dor"];
  // furnishCakeAndStick works on this same hub and appends the oven's number to MArr3 once the
  // stick has been used, so the list can change while the room is open.
  CloseUpHub& hub =
      CloseUpHub::on(room, {.count = 5, .live = vars.MArr3, .openingDelay = 20ms}, &button);

  Clip& cake = hub.closeUp(Cake);
  // Neither pick-up carries a closing action, because the cake is still to be built here. The
  // spot's number goes to arrSpliceFun only when the stick is used in the oven.
  furnish(cake, ShownUntil{"photoSeen", vars.photo2_taken},
          OnFrame{2, [this, &cake] {
                    furnish(cake["photo"], PickUp{Item::SecondPhoto, vars.photo2_taken, "pt1"});
                    furnish(cake["brain"], PickUp{Item::BrainPlate, vars.brain_taken, "pt1"});
                  }});
  furnishCakeAndStick(hub, room);

  // The larder's seven things; the spot retires with the last of them.
  const Action larderEmpty = hub.closingForGoodOnceAll(
      Larder, {vars.photo1_taken, vars.matchbox_taken, vars.cake1_taken, vars.choco2_taken,
               vars.grey2_taken, vars.grey1_taken, vars.clue7_clicked});
  Clip& larder = hub.closeUp(Larder);
  furnish(
      larder,
      // Seen from the room, the frame page shows in the larder until it is taken.
      ShownUntil{"tucked", vars.clue7_clicked},
      OnFrame{
          2, [this, &larder, larderEmpty] {
            // All seven things carry the same larderEmpty, so they can be taken in any order. A
            // new thing in the larder needs both its flag in that list and this action on its
            // pick-up.
            furnish(larder["photo"], PickUp{Item::FirstPhoto, vars.photo1_taken, "", larderEmpty});
            furnish(larder["matchbox"],
                    PickUp{Item::Matchbox, vars.matchbox_taken, "", larderEmpty});
            furnish(larder["sponge"], PickUp{Item::Sponge, vars.cake1_taken, "", larderEmpty});
            furnish(larder["chocolate"],
                    PickUp{Item::Chocolate, vars.choco2_taken, "", larderEmpty});
            // Clip grey1 is tracked by grey2_taken and clip grey2 by grey1_taken. Both flags are
            // in the larder's list, so the count of what is left comes out the same.
            furnish(larder["grey1"], PickUp{Item::GreyIcing, vars.grey2_taken, "", larderEmpty});
            furnish(larder["grey2"], PickUp{Item::GreyIcing, vars.grey1_taken, "", larderEmpty});
            furnish(larder["page"], CluePaper{Page::Photos, vars.clue7_clicked, "", larderEmpty});
          }});

  // Four buttons in their slots, in any order, then their pictures turned round into the page's
  // order. The row shows only once all four are in, whichever went in last.
  vars.buttonsIn = vars.but1_hitted && vars.but2_hitted && vars.but3_hitted && vars.but4_hitted;
  Clip& buttonRow = hub.closeUp(ButtonRow);
  // Frame 2 takes the buttons, the fourth one moves the clip to frame 3 for the swapping, and the
  // solved row plays from 4 to rest at 14. StateClip's 14 and ClosesItself's 13 repeat the last
  // two numbers of plays, so they change together.
  furnish(buttonRow,  //
          StateClip{{vars.puzzlesolved9, 14}},
          // The room shows each button set in its slot.
          OnFrame{1,
                  [this, &buttonRow] {
                    // The order follows the slots, not the button numbers: slot s3 takes Button4
                    // and sets but3_hitted, so for k = 3 the loop reads in[2] and shows the third
                    // picture when Button4 is in.
                    const bool* in[] = {&vars.but1_hitted, &vars.but2_hitted, &vars.but3_hitted,
                                        &vars.but4_hitted};
                    for (int k = 1; k <= 4; ++k) buttonRow[numbered("b", k)].setVisible(*in[k - 1]);
                  }},
          From{2},
          SocketSet{.area = "mc1",
                    .sockets = {{Item::Button1, vars.but1_hitted, "s1"},
                                {Item::Button2, vars.but2_hitted, "s2"},
                                {Item::Button4, vars.but3_hitted, "s3"},
                                {Item::Button3, vars.but4_hitted, "s4"}},
                    .look = SocketLook::Plays,
                    .complete = vars.buttonsIn,
                    .plays = jumpTo(3)},
          TileSwapPuzzle{{.tiles = {{1, {2}}, {2, {1, 3}}, {3, {2, 4}}, {4, {3}}},
                          .goal = {4, 3, 2, 1},
                          .opening = {.needs = {vars.NYGPBClue_saw},
                                      .solved = vars.puzzlesolved9,
                                      .plays = {4, 13, 14},
                                      .then =
                                          [this, &hub] {
                                            // removingCluePage only builds the action; the second
                                            // pair of brackets runs it.
                                            removingCluePage(*this, Page::Buttons)();
                                            hub.arrSpliceFun(ButtonRow);
                                          }},
                          .glow = {.colour = 0xFFFF00, .alpha = 1, .strength = 3}}},
          ClosesItself{13}, PickUp{Item::DollHead, vars.dollhead_taken, "pt1"});

  // The bone comes from the oven's hollow in this same room, so this dish can be filled only after
  // the lamp is hung, the cake lit and the stick used.
  furnish(hub.closeUp(BoneDish),  //
          StateClip{{vars.bone_hitted, 60}}, From{2},
          ItemTarget{.area = "mc1",
                     .takes = Item::Bone,
                     .used = vars.bone_hitted,
                     .plays = {3, 59, 60},
                     .then = hub.retiring({BoneDish})},
          ClosesItself{59}, PickUp{Item::DollHand, vars.dollhand1_taken, "pt1"});

  furnish(room["bowl"], PickUp{Item::Bowl, vars.bowl_taken, "pt1"});
  // The broom won here is what the parlour's broomPlace takes to sweep the dust off its digit
  // lock.
  furnish(room["strawPlace"],  //
          ItemTarget{"mc1", Item::Straw, vars.straw_hitted, {2, 24, 25}},
          PickUp{Item::Broom, vars.broom_taken, "pt1"});
  furnish(room["button"], PickUp{Item::Button4, vars.but4_taken, "pt1"});
  furnish(room["pumpkin"], PickUp{Item::Pumpkin, vars.pumpkin1_taken, "pt1"});
  furnish(room["smallPumpkin"], PickUp{Item::SmallPumpkin, vars.pumpkin2_taken, "pt1"});
}

}  // namespace nightlatch::game10
