// "main", the garden path, and its close-ups. The gate at its end is the way out.

#include "escape_frame/kinds.h"
#include "games/Game2/Game2.h"

namespace nightlatch::game2 {

void Game2::addGarden() {
  const auto woodPlace = [this](Clip& view) {
    furnish(view["woodPlace"],  //
            ItemTarget{"w1", Item::Wood, vars.wood_hit, {2, 14, 15}},
            PickUp{Item::Egg1, vars.egg1_taken, "egg1"});
  };
  const auto gate = [this](Clip& view) {
    furnish(view["door"], ItemTarget{"w1", Item::Key, vars.key_hit, {2, 93, 94}}, GameEnd{});
  };

  navigation().addRooms({{"main", by(&Game2::furnishGarden), "", "f1"}});
  navigation().addCloseUps({
      {"f5",
       "main",
       "av1",
       {vars.feather2_taken, vars.bone1_taken, vars.cross_taken},
       by(&Game2::furnishDigSpot)},
      {"f6", "main", "av2", {vars.knife_taken}, by(&Game2::furnishNest)},
      {"f7", "main", "av3", {vars.egg1_taken}, woodPlace},
      {"f8", "main", "av4", {vars.num8135}, by(&Game2::furnishQuillPlace)},
      {"f9", "main", "av5", {}, gate, {vars.click19}},
  });
}

void Game2::furnishGarden(Clip& view) {
  furnish(view["feather1"], PickUp{Item::Feather1, vars.feather1_taken});
  furnish(view["pt1"], CluePaper{kButtonsPage, vars.clue1_clicked});
  furnish(view["decor1"], Replay{"click", {2, 14, 15}});

  furnish(view["eyeCover"],  //
          CoverClip{"click", vars.click1, {2, 9, 10}},
          PickUp{Item::Eye1, vars.eye1_taken, "eye1", {}, playsFreely(11, 15)});
  furnish(view["hammerCover"],  //
          CoverClip{"click", vars.click2, {2, 9, 10}},
          PickUp{Item::Hammer, vars.hammer_taken, "hammer", {}, playsFreely(11, 15)});
  furnish(view["stickPlace"],  //
          ItemTarget{"w1", Item::Stick, vars.stick_hit, {2, 22, 23}},
          PickUp{Item::Spider, vars.spider1, "pt"});

  // The reveal withers the thicket `ss`, and so opens the way to the gate.
  view["ss"].setVisible(!vars.click19);
  const auto furnishReveal = [this, &view] {
    Clip& reveal = view["vialPlace.reveal"];
    reveal["click"].setVisible(!vars.click19);
    if (vars.click19) return;
    furnish(reveal,  //
            CoverClip{"click", vars.click19, {2, 60, 61}}, OnFrame{60, [this] { returnVial(); }},
            OnFrame{61, [this] { navigation().armHotspots(); }});
  };
  furnish(view["vialPlace"],  //
          ItemTarget{"w1", Item::FullVial1, vars.vil2_hit, jumpTo(2), Item::FullVial2},
          OnFrame{2, furnishReveal});

  furnishGardenCopies(view);
}

void Game2::furnishGardenCopies(Clip& view) {
  furnish(view["woodCopy"], DisplayCopy{{{vars.wood_hit, "a3"}}, {{"egg1", vars.egg1_taken}}});
  furnish(view["shovelCopy"],
          DisplayCopy{{{vars.shavel_hit, "a3"}}, {{"bone1", vars.bone1_taken}}});
  furnish(view["lockCopy"], DisplayCopy{{{vars.num8135, "a3"}}, {{"cross", vars.cross_taken}}});
  furnish(view["featherCopy"], ShownOnce{"ss", vars.feather_hit});
  furnish(view["nestCopy"], DisplayCopy{.states = {{vars.egg_hit, "a3"}, {vars.click6, 2}},
                                        .rewards = {{"knife", vars.knife_taken}},
                                        .pieces = {{"e1", vars.egg1_hit},
                                                   {"e2", vars.egg2_hit},
                                                   {"e3", vars.egg3_hit},
                                                   {"e4", vars.egg4_hit}}});
}

void Game2::furnishDigSpot(Clip& view) {
  furnish(view["feather2"], PickUp{Item::Feather2, vars.feather2_taken});
  furnish(view["shovelPlace"],  //
          ItemTarget{.area = "w1",
                     .takes = Item::Shovel,
                     .used = vars.shavel_hit,
                     .plays = {2, 19, 20},
                     .needs = {vars.feather2_taken}},
          PickUp{Item::Bone1, vars.bone1_taken, "bone1"});
  furnish(view["lock"],  //
          StateClip{{vars.num8135, "a3"}}, LooseCover{"click", jumpTo(2)},
          DialLock{digits("8135"), {{vars.feather_hit}, vars.num8135, {3, 9, 10}}},
          PickUp{Item::Cross, vars.cross_taken, "cross"});
}

void Game2::furnishNest(Clip& view) {
  furnish(view["nest"],  //
          CoverClip{"click", vars.click6, jumpTo(2)},
          SocketSet{.area = "w1",
                    .sockets = {{{Item::Egg4, vars.egg1_hit, "e1"},
                                 {Item::Egg2, vars.egg2_hit, "e2"},
                                 {Item::Egg3, vars.egg3_hit, "e3"},
                                 {Item::Egg1, vars.egg4_hit, "e4"}},
                                Sockets::Look::Appears},
                    .complete = vars.egg_hit,
                    .plays = {3, 11, 12},
                    .clicks = true},
          PickUp{Item::Knife, vars.knife_taken, "knife"});
}

void Game2::furnishQuillPlace(Clip& view) {
  view["feather1"].setVisible(!vars.feather1_taken);
  furnish(view["featherPlace"],  //
          StateClip{{vars.feather_hit, "a3"}}, LockedAnimation{{2, 4, 5}},
          ItemTarget{"w1", Item::Quill, vars.feather_hit, {6, 29, 30}});
}

}  // namespace nightlatch::game2
