// "f4": the mask maker's workshop. The medals open a cover with half a word behind it, the bronze
// key opens the hand of the automaton, and the three boxes stand on their shelf as a clue.

#include "escape_frame/kinds.h"
#include "games/Game6/Game6.h"

namespace nightlatch::game6 {
namespace {

enum Spot { MedalFrame = 1, Automaton, BoxShelf };

/// The cover over the word is shut again at every opening.
constexpr bool kNever = false;

}  // namespace

void Game6::furnishWorkshop(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(
      room, {.count = 3, .live = vars.MArr4, .openingDelay = 200ms, .hotArea = "dd"});

  furnish(room["bone"], PickUp{Item::Bone, vars.bone1_taken, "pt1"});

  furnish(hub.closeUp(MedalFrame),  //
          DisplayCopy{.sockets = {{"r1", vars.icon1_hitted}, {"r2", vars.icon2_hitted}}}, From{2},
          SocketSet{.area = "mc1",
                    .sockets = {{Item::Medal, vars.icon1_hitted, "s1"},
                                {Item::Medal, vars.icon2_hitted, "s2"}},
                    .look = SocketLook::Plays,
                    .complete = vars.icon2_hitted,
                    .plays = jumpTo(3)},
          CoverClip{
              .area = "mc", .opened = vars.open4, .plays = {4, 10, 11}, .staysOpenOnce = {kNever}});

  furnish(hub.closeUp(Automaton),  //
          StateClip{{vars.hand_taken, 27}}, From{2},
          ItemTarget{"mc1", Item::BronzeKey, vars.key2_hitted, {3, 25, 26}},
          PickUp{Item::Hand, vars.hand_taken, "pt1", hub.closingForGood(Automaton)});

  Clip& shelf = hub.closeUp(BoxShelf);
  furnish(
      shelf,
      DisplayCopy{.sockets = {{"r1", vars.box1_hitted},
                              {"r2", vars.box2_hitted},
                              {"r3", vars.box3_hitted}}},
      OnFrame{
          2, [this] { vars.shelfFull = vars.box1_hitted && vars.box2_hitted && vars.box3_hitted; }},
      From{2},
      SocketSet{.area = "mc1",
                .sockets = {{Item::OnyxBox, vars.box1_hitted, "s1"},
                            {Item::RubyBox, vars.box2_hitted, "s2"},
                            {Item::JadeBox, vars.box3_hitted, "s3"}},
                .look = SocketLook::Plays,
                .complete = vars.shelfFull,
                .plays = jumpTo(3)});
}

}  // namespace nightlatch::game6
