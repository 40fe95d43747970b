// "f1", the room with the way out, and its ten close-ups. What is dropped there is in Game4.cpp.

#include "escape_frame/kinds.h"
#include "games/Game4/Game4.h"

namespace nightlatch::game4 {

void Game4::addDoorRoom() {
  const Furnish facesLock =
      holding("lock", DialLock{{2, 4, 1, 3}, {{vars.faces_seen}, vars.faces_used, {2, 7, 8}}},
              PickUp{Item::Knife, vars.knife_taken, "pt1"});
  const Furnish bone = holding("pts2", PickUp{Item::Bone, vars.bone_taken});
  const Furnish skull =
      holding("skull", CoverClip{"w1", vars.skull_clicked, {2, 10, 11}},
              ClueView{2, vars.skull_symbols_seen}, PickUp{Item::Bone2, vars.bone_taken2, "nn"});
  const Furnish drum = holding("drm", From{14}, PickUp{Item::Matchbox, vars.matchbox_taken, "pt1"});
  const Furnish bottleStand =
      holding("bts", From{2}, CoverClip{"w1", vars.bottle_clicked, {3, 85, 86}},
              ClueView{87, vars.num_5624_seen});
  const Furnish letterLock =
      holding("lock",
              DialLock{letters("GHOST"),
                       {{vars.ghost_seen1, vars.ghost_seen2}, vars.ghost_used, {2, 8, 9}}},
              PickUp{Item::Round2, vars.round_taken2, "pt1"});
  const Furnish book = revealing("book", vars.book_clicked, vars.book_num_seen);
  const Furnish plusLock =
      holding("svs", From{"pp"}, CoverClip{"w1", vars.plus_clicked, {7, 12, 13}},
              PickUp{Item::Key, vars.key_taken, "pt1"});

  navigation().addRooms({{"f1", by(&Game4::furnishDoorRoom), "main", "f2"}});
  navigation().addCloseUps({
      {"f4", "f1", "m17", {vars.knife_taken}, facesLock},
      {"f6", "f1", "m19", {vars.pumkin_used}, holding("pk2", ClueView{2, vars.pumkin_seen2})},
      {"f7", "f1", "m14", {vars.pumkin_used}, holding("pk3", ClueView{2, vars.pumkin_seen3})},
      {"f8", "f1", "m15", {vars.bone_taken}, bone},
      {"f11", "f1", "m18", {vars.bone_taken2, vars.skull_symbols_used}, skull},
      {"f13", "f1", "m21", {vars.matchbox_taken}, drum},
      {"f16", "f1", "m16", {vars.num_5624_used}, bottleStand},
      {"f25", "f1", "m20", {vars.round_taken2}, letterLock, {vars.web_clicked1}},
      {"f26", "f1", "m13", {vars.book_num_used}, book},
      {"f29", "f1", "m12", {}, plusLock},
  });
}

void Game4::furnishDoorRoom(Clip& view) {
  furnish(view["st1"], PickUp{Item::Shovel, vars.shovel_taken});
  view["bt"].setVisible(!vars.bone_taken);
  view["chain"].setVisible(!vars.axe_hitted);

  furnish(view["cobweb1"], CoverClip{"w1", vars.web_clicked, {2, 9, 10}});
  Clip& cobweb = view["cobweb2"];
  furnish(cobweb, CoverClip{"w1", vars.web_clicked1, {2, 9, 10}},
          OnFrame{9, [this] { navigation().armHotspots(); }},
          OnFrame{10, [&cobweb] { cobweb.setInputEnabled(false); }});

  furnish(view["kdx"], OnFrame{17, [&view] { view["bb.sk"].hide(); }});

  furnish(view["bb"], DisplayCopy{{{vars.plus_clicked, 13}, {vars.plus_hitted, "pp"}},
                                  {{"pt1", vars.key_taken}}});
  furnish(view["casketCopy"], DisplayCopy{{{vars.faces_used, 2}}, {{"pt1", vars.knife_taken}}});
  furnish(view["safeCopy"], DisplayCopy{{{vars.ghost_used, 2}}, {{"pt1", vars.round_taken2}}});
  view["carving2"].setVisible(vars.knife_hitted2);
  view["carving3"].setVisible(vars.knife_hitted3);
  furnish(view["skullCopy"], DisplayCopy{{{vars.skull_clicked, 11}}, {{"nn", vars.bone_taken2}}});
  furnish(view["bookCopy"], DisplayCopy{{{vars.book_clicked, 2}}});
  furnish(view["bottleCopy"], DisplayCopy{{{vars.clothstick_hitted, 112},
                                           {vars.bottle_clicked, "bb"},
                                           {vars.bottle_hitted, 2}}});
  furnish(view["drumCopy"], DisplayCopy{.states = {{vars.all_bones_hitted, 14}},
                                        .rewards = {{"pt1", vars.matchbox_taken}},
                                        .sockets = {{"b1", vars.bone_hitted1},
                                                    {"b2", vars.bone_hitted2},
                                                    {"b3", vars.bone_hitted3}}});
}

}  // namespace nightlatch::game4
