// The kitchen's cake, built on its stand layer by layer and lit with the fire; and the hollow in
// the oven, which wakes to the magic stick once the lamp hangs on its hook and the cake is lit,
// and gives the bone.

#include "escape_frame/kinds.h"
#include "games/Game10/Game10.h"
#include "games/Game10/refuses.h"

namespace nightlatch::game10 {
namespace {

constexpr int kCakeSpot = 1;
constexpr int kStickSpot = 5;
constexpr Plays kStickWorks = playsFreely(2, 60);
constexpr int kStickDone = 59;
/// The height of a sponge on the cake, in the stand's units.
constexpr double kSpongeHeight = 36;

/// Whichever sponge goes in first lies on the vanilla cake; with the second, the dark one stands
/// on the light one. Until then both have the same place.
void layTheDarkSpongeOnTop(Clip& cake) {
  Clip& dark = cake["s2"];
  dark.setY(dark.y() - kSpongeHeight);
}

}  // namespace

void Game10::furnishCakeAndStick(CloseUpHub& hub, Clip& room) {
  Clip& closeUp = hub.closeUp(kCakeSpot);
  Clip& stick = hub.closeUp(kStickSpot);
  // The hollow takes taps only once the lamp shows it and the cake is lit.
  const auto wakeTheHollow = [this, &stick] {
    stick.setInputEnabled(vars.light_hitted && vars.fire12_hitted);
  };
  wakeTheHollow();
  furnish(room["lampHook"], ItemTarget{.area = "mc1",
                                       .takes = Item::Lamp,
                                       .used = vars.light_hitted,
                                       .plays = jumpTo(2),
                                       .then = wakeTheHollow});

  vars.cakesIn = vars.cak1_hitted && vars.cak2_hitted;
  vars.darkLayerIn = vars.choco2_hitted && vars.black2_hitted;
  // The room's picture of the stand shows the cake as far as it is built.
  furnish(closeUp, OnFrame{1, [this, &closeUp] {
                             int stage = 1;
                             for (const bool done :
                                  {vars.whitecake_hitted, vars.cakesIn, vars.darkLayerIn,
                                   vars.whiteSkull_hitted, vars.grey3_hitted, vars.fire12_hitted}) {
                               if (!done) break;
                               ++stage;
                             }
                             closeUp["copy"].gotoAndStop(stage);
                           }});
  closeUp.onFrame(InPlaceCloseUps::kOpenFrame, [this, &closeUp, wakeTheHollow] {
    furnish(closeUp["cake"],  //
            Refuses{"mc1", {Item::VanillaCake}},
            ItemTarget{"mc1", Item::VanillaCake, vars.whitecake_hitted, jumpTo(2)},
            Refuses{"mc2", {Item::Sponge, Item::SecondSponge}},
            SocketSet{.area = "mc2",
                      .sockets = {{Item::Sponge, vars.cak1_hitted, "s1"},
                                  {Item::SecondSponge, vars.cak2_hitted, "s2"}},
                      .look = SocketLook::Plays,
                      .complete = vars.cakesIn,
                      .plays = jumpTo(3),
                      .then = [&closeUp] { layTheDarkSpongeOnTop(closeUp["cake"]); }},
            Refuses{"mc3", {Item::Chocolate, Item::BlackIcing}},
            SocketSet{.area = "mc3",
                      .sockets = {{Item::Chocolate, vars.choco1_hitted, "s5"},
                                  {Item::Chocolate, vars.choco2_hitted, "s6"},
                                  {Item::BlackIcing, vars.black1_hitted, "s3"},
                                  {Item::BlackIcing, vars.black2_hitted, "s4"}},
                      .look = SocketLook::Plays,
                      .complete = vars.darkLayerIn,
                      .plays = jumpTo(4)},
            Refuses{"mc4", {Item::SugarSkull}},
            ItemTarget{.area = "mc4",
                       .takes = Item::SugarSkull,
                       .used = vars.whiteSkull_hitted,
                       .plays = jumpTo(5),
                       .prelude = {"s7", {2, 11, 11}}},
            Refuses{"mc5", {Item::GreyIcing}},
            SocketSet{.area = "mc5",
                      .sockets = {{Item::GreyIcing, vars.grey1_hitted, "s8"},
                                  {Item::GreyIcing, vars.grey2_hitted, "s9"},
                                  {Item::GreyIcing, vars.grey3_hitted, "s10"}},
                      .look = SocketLook::Plays,
                      .complete = vars.grey3_hitted,
                      .plays = jumpTo(6)},
            Refuses{"mc6", {Item::Fire}},
            SocketSet{.area = "mc6",
                      .sockets = {{Item::Fire, vars.fire14_hitted, "s11"},
                                  {Item::Fire, vars.fire13_hitted, "s12"},
                                  {Item::Fire, vars.fire12_hitted, "s13"}},
                      .look = SocketLook::Switches,
                      .complete = vars.fire12_hitted,
                      .plays = jumpTo(7),
                      .then = wakeTheHollow});
  });

  // The stick's work is seen close, and leaves the hollow open on the bone.
  furnish(
      stick,  //
              // The hollow shows the stick's sign, and the shape of what it will bring, until then.
      ShownUntil{"wand", vars.magic5_hitted}, ShownUntil{"want", vars.magic5_hitted},
      OnFrame{1,
              [this, &stick, &hub] {
                if (vars.magic5_hitted) return;
                stick["mc1"].arm(Gesture::Click, [this, &stick, &hub] {
                  if (!bar().selected(Item::MagicStick)) {
                    playHint(stick["cc"]);
                    return;
                  }
                  stick["mc1"].disarm();
                  vars.magic5_hitted = true;
                  vars.stickWorking = true;
                  spend(Item::MagicStick);
                  vars.MArr3.push_back(kStickSpot);
                  hub.arrSpliceFun(kCakeSpot);
                  DisabledFunc();
                  stick.raiseToTop();
                  stick.gotoAndPlay(kStickWorks.from);
                });
              }},
      OnFrame{kStickWorks.from,
              [this, &stick] {
                // Opened again later, it shows what the stick left.
                if (!vars.stickWorking) stick.gotoAndStop(kStickWorks.restAt);
              }},
      OnFrame{kStickDone,
              [this, &hub] {
                vars.stickWorking = false;
                EnabledFunc();
                bar().settle(Item::MagicStick);
                hub.showOpen(kStickSpot);
              }},
      From{kStickWorks.restAt},
      PickUp{Item::Bone, vars.bone_taken, "pt1", hub.closingForGood(kStickSpot)});
}

}  // namespace nightlatch::game10
