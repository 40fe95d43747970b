// "f1", the room with the way out, and its ten close-ups. What is dropped there is in Game4.cpp.

#include "escape_frame/kinds.h"
#include "games/Game4/Game4.h"

namespace nightlatch::game4 {

// Builds the furnishings as locals first, since the table of close-ups below takes them by name. A
// lock and its reward share one view: `solved` records the opening, and a separate flag the
// pick-up.
void Game4::addDoorRoom() {
  // Four dials, right at 2, 4, 1 and 3, with `faces_seen` needed too. Its `solved` flag is also
  // the one that closes the hall's "f3".
  const DialLock facesDials{
      .answer = {2, 4, 1, 3},
      .opening = {.needs = {vars.faces_seen}, .solved = vars.faces_used, .plays = {2, 7, 8}}};
  const Furnish facesLock =
      holding("lock", facesDials, PickUp{Item::Knife, vars.knife_taken, "pt1"});
  const Furnish pumpkin2 = holding("pk2", ClueView{2, vars.pumkin_seen2});
  const Furnish pumpkin3 = holding("pk3", ClueView{2, vars.pumkin_seen3});
  const Furnish bone = holding("pts2", PickUp{Item::Bone, vars.bone_taken});
  // The skull gives two things, a bone and the symbols for the hall's skull lock, so its row below
  // lists a flag for each. With the bone's flag alone, the view could close on a clue not yet
  // used.
  const Furnish skull =
      holding("skull", CoverClip{"w1", vars.skull_clicked, {2, 10, 11}},
              ClueView{2, vars.skull_symbols_seen}, PickUp{Item::Bone2, vars.bone_taken2, "nn"});
  const Furnish drum = holding("drm", From{14}, PickUp{Item::Matchbox, vars.matchbox_taken, "pt1"});
  const Furnish bottleStand =
      holding("bts", From{2}, CoverClip{"w1", vars.bottle_clicked, {3, 85, 86}},
              ClueView{87, vars.num_5624_seen});
  // Both clues come from the washroom: the tap sets `ghost_seen1`, and the basin `ghost_seen2`.
  const DialLock letterDials{.answer = letters("GHOST"),
                             .opening = {.needs = {vars.ghost_seen1, vars.ghost_seen2},
                                         .solved = vars.ghost_used,
                                         .plays = {2, 8, 9}}};
  const Furnish letterLock =
      holding("lock", letterDials, PickUp{Item::Round2, vars.round_taken2, "pt1"});
  const Furnish book = revealing("book", vars.book_clicked, vars.book_num_seen);
  // The cover ends at 13, the frame that the copy `bb` shows for `plus_clicked`. Change one and
  // the other must follow.
  const Furnish plusLock =
      holding("svs", From{"pp"}, CoverClip{"w1", vars.plus_clicked, {7, 12, 13}},
              PickUp{Item::Key, vars.key_taken, "pt1"});

  navigation().addRooms(
      {{.label = "f1", .furnish = by(&Game4::furnishDoorRoom), .left = "main", .right = "f2"}});
  // clang-format off
  navigation().addCloseUps("f1", {
    // view hotspot furnishing   closed by            opened by
    {"f4",  "m17",  facesLock,   {vars.knife_taken}},
    {"f6",  "m19",  pumpkin2,    {vars.pumkin_used}},
    {"f7",  "m14",  pumpkin3,    {vars.pumkin_used}},
    {"f8",  "m15",  bone,        {vars.bone_taken}},
    {"f11", "m18",  skull,       {vars.bone_taken2, vars.skull_symbols_used}},
    {"f13", "m21",  drum,        {vars.matchbox_taken}},
    {"f16", "m16",  bottleStand, {vars.num_5624_used}},
    {"f25", "m20",  letterLock,  {vars.round_taken2}, {vars.web_clicked1}},
    {"f26", "m13",  book,        {vars.book_num_used}},
    {"f29", "m12",  plusLock,    {/* never */}},
  });
  // clang-format on
}

void Game4::furnishDoorRoom(Clip& view) {
  furnish(view["st1"], PickUp{Item::Shovel, vars.shovel_taken});
  view["bt"].setVisible(!vars.bone_taken);  // the bone, seen from afar
  view["chain"].setVisible(!vars.axe_hitted);

  furnish(view["cobweb1"], CoverClip{"w1", vars.web_clicked, {2, 9, 10}});
  // This web's flag is the one that the "f25" row waits for, so clearing it gives access to the
  // letter lock. Frames 9 and 10 are the last two of the web's own animation; if that gets longer,
  // both numbers must move with it.
  furnish(view["cobweb2"], CoverClip{"w1", vars.web_clicked1, {2, 9, 10}}, OpensHotspots{9},
          LetsTapsThrough{10});

  // `bb` is the copy of the plus lock. Its keeper `sk` goes when the door `kdx` swings open.
  furnish(view["kdx"], OnFrame{17, [&view] { view["bb.sk"].hide(); }});
  // The later step is listed first, because `plus_hitted` is still set when `plus_clicked` joins
  // it: with both set, 13 is meant and not "pp".
  furnish(view["bb"], DisplayCopy{.states = {{vars.plus_clicked, 13}, {vars.plus_hitted, "pp"}},
                                  .rewards = {{"pt1", vars.key_taken}}});
  furnish(view["casketCopy"],
          DisplayCopy{.states = {{vars.faces_used, 2}}, .rewards = {{"pt1", vars.knife_taken}}});
  furnish(view["safeCopy"],
          DisplayCopy{.states = {{vars.ghost_used, 2}}, .rewards = {{"pt1", vars.round_taken2}}});
  view["carving2"].setVisible(vars.knife_hitted2);
  view["carving3"].setVisible(vars.knife_hitted3);
  furnish(view["skullCopy"],
          DisplayCopy{.states = {{vars.skull_clicked, 11}}, .rewards = {{"nn", vars.bone_taken2}}});
  furnish(view["bookCopy"], DisplayCopy{.states = {{vars.book_clicked, 2}}});
  furnish(view["bottleCopy"], DisplayCopy{.states = {{vars.clothstick_hitted, 112},
                                                     {vars.bottle_clicked, "bb"},
                                                     {vars.bottle_hitted, 2}}});
  // Three bones show one by one through their own flags. Frame 14, for the full set, is also where
  // the drum's close-up starts.
  furnish(view["drumCopy"], DisplayCopy{.states = {{vars.all_bones_hitted, 14}},
                                        .rewards = {{"pt1", vars.matchbox_taken}},
                                        .sockets = {{"b1", vars.bone_hitted1},
                                                    {"b2", vars.bone_hitted2},
                                                    {"b3", vars.bone_hitted3}}});
}

}  // namespace nightlatch::game4
