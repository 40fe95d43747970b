// "main", the garden path, and its close-ups. The gate at its end is the way out.

#include "escape_frame/kinds.h"
#include "games/Game2/Game2.h"

namespace nightlatch::game2 {

// Registers the garden before its close-ups, which hang on the label "main". The furnishings that
// need just a target and a reward are built here; the others are methods that work on the view
// passed to them. A close-up's flags link it to the rest of the game, so a flag moved to another
// object has to be moved in this table too.
void Game2::addGarden() {
  const Furnish woodPlace =
      holding("woodPlace", ItemTarget{"w1", Item::Wood, vars.wood_hit, {2, 14, 15}},
              PickUp{Item::Egg1, vars.egg1_taken, "egg1"});
  // The key's target comes before the game end, so that using the key leads to the ending. Nothing
  // closes this close-up, and its opening flag `click19` is the one that the reveal in
  // `furnishGarden` uses.
  const Furnish gate =
      holding("door", ItemTarget{"w1", Item::Key, vars.key_hit, {2, 93, 94}}, GameEnd{});
  // One flag for each of the three rewards that `furnishDigSpot` hands out. A reward added there
  // belongs here too, or the spot could close while something is still in it.
  const Flags dugOut{vars.feather2_taken, vars.bone1_taken, vars.cross_taken};

  navigation().addRooms({{.label = "main", .furnish = by(&Game2::furnishGarden), .right = "f1"}});
  // clang-format off
  navigation().addCloseUps("main", {
    // view hotspot furnishing                     closed by      opened by
    {"f5",  "av1",  by(&Game2::furnishDigSpot),    dugOut},
    {"f6",  "av2",  by(&Game2::furnishNest),       {vars.knife_taken}},
    {"f7",  "av3",  woodPlace,                     {vars.egg1_taken}},
    {"f8",  "av4",  by(&Game2::furnishQuillPlace), {vars.num8135}},
    {"f9",  "av5",  gate,                          {/* never */}, {vars.click19}},
  });
  // clang-format on
}

void Game2::furnishGarden(Clip& view) {
  furnish(view["feather1"], PickUp{Item::Feather1, vars.feather1_taken});
  // This is the page that the button lock in the shed removes once it is solved.
  furnish(view["pt1"], CluePaper{kButtonsPage, vars.clue1_clicked});
  furnish(view["decor1"], Replay{"click", {2, 14, 15}});

  // The three numbers are the frame that locks, the one that unlocks and the one to rest on. The
  // cover thus runs from 2, unlocks at 9 and rests at 10, and the frames of the pick-up start
  // right after that, at 11.
  furnish(view["eyeCover"],  //
          CoverClip{"click", vars.click1, {2, 9, 10}},
          PickUp{.item = Item::Eye1,
                 .taken = vars.eye1_taken,
                 .piece = "eye1",
                 .plays = playsFreely(11, 15)});
  furnish(view["hammerCover"],  //
          CoverClip{"click", vars.click2, {2, 9, 10}},
          PickUp{.item = Item::Hammer,
                 .taken = vars.hammer_taken,
                 .piece = "hammer",
                 .plays = playsFreely(11, 15)});
  // One of two spiders. The other hangs in the grove and has a flag of its own, `spider2`.
  furnish(view["stickPlace"],  //
          ItemTarget{"w1", Item::Stick, vars.stick_hit, {2, 22, 23}},
          PickUp{Item::Spider, vars.spider1, "pt"});

  // The reveal withers the thicket `ss`, and so opens the way to the gate.
  view["ss"].setVisible(!vars.click19);
  // Runs when `vialPlace` reaches frame 2 and looks the reveal up then, not while the room is
  // being furnished. If `click19` is already set it hides the tap area and stops there, so a
  // return to the garden neither replays the reveal nor gives the vial back a second time.
  const auto furnishReveal = [this, &view] {
    Clip& reveal = view["vialPlace.reveal"];
    reveal["click"].setVisible(!vars.click19);
    if (vars.click19) return;
    // The reveal runs from frame 2 to 61. The vial goes back at 60, where the lock ends, and the
    // hotspots are opened at 61. By then `click19` is set, which is what the gate's close-up "f9"
    // waits for.
    furnish(reveal,  //
            CoverClip{"click", vars.click19, {2, 60, 61}}, OnFrame{60, [this] { returnVial(); }},
            OpensHotspots{61});
  };
  furnish(view["vialPlace"], vialPlace(vars.vil2_hit), OnFrame{2, furnishReveal});

  furnishGardenCopies(view);
}

// Keeps the small copies in the room in step with the close-ups. They read the same flags that the
// close-ups set and write none themselves, so a new stage or reward in a close-up needs its entry
// here.
void Game2::furnishGardenCopies(Clip& view) {
  view["feather2Copy"].setVisible(!vars.feather2_taken);
  furnish(view["woodCopy"],
          DisplayCopy{.states = {{vars.wood_hit, "a3"}}, .rewards = {{"egg1", vars.egg1_taken}}});
  furnish(view["shovelCopy"], DisplayCopy{.states = {{vars.shavel_hit, "a3"}},
                                          .rewards = {{"bone1", vars.bone1_taken}}});
  furnish(view["lockCopy"],
          DisplayCopy{.states = {{vars.num8135, "a3"}}, .rewards = {{"cross", vars.cross_taken}}});
  // This `ss` is a child of the copy, not the thicket `ss` of the room.
  furnish(view["featherCopy"], ShownOnce{"ss", vars.feather_hit});
  // Once the nest is full both state flags hold, and the later stage stands first in the list. The
  // pieces follow the places in the nest, not the numbers of the eggs: `egg1_hit` shows "e1",
  // where `Item::Egg4` lies.
  furnish(view["nestCopy"], DisplayCopy{.states = {{vars.egg_hit, "a3"}, {vars.click6, 2}},
                                        .rewards = {{"knife", vars.knife_taken}},
                                        .pieces = {{"e1", vars.egg1_hit},
                                                   {"e2", vars.egg2_hit},
                                                   {"e3", vars.egg3_hit},
                                                   {"e4", vars.egg4_hit}}});
}

void Game2::furnishDigSpot(Clip& view) {
  furnish(view["feather2"], PickUp{Item::Feather2, vars.feather2_taken});
  // The feather has to be taken before the shovel works here. Digging then plays frames 2 to 20
  // and leaves the bone to be picked up.
  furnish(view["shovelPlace"],  //
          ItemTarget{.area = "w1",
                     .takes = Item::Shovel,
                     .used = vars.shavel_hit,
                     .plays = {2, 19, 20},
                     .needs = {vars.feather2_taken}},
          PickUp{Item::Bone1, vars.bone1_taken, "bone1"});
  // The dials count only after the quill has been used at the quill place, which sets
  // `feather_hit`. That close-up in turn is closed by `num8135`, so it can be looked at until this
  // lock is solved.
  const DialLock dials{
      .answer = digits("8135"),
      .opening = {.needs = {vars.feather_hit}, .solved = vars.num8135, .plays = {3, 9, 10}}};
  // The loose cover has no flag, so its opening is not recorded. A solved lock is put straight on
  // "a3" by its state.
  furnish(view["lock"],  //
          StateClip{{vars.num8135, "a3"}}, LooseCover{"click", jumpTo(2)}, dials,
          PickUp{Item::Cross, vars.cross_taken, "cross"});
}

// The flags number the places, not the eggs: the first place takes `Item::Egg4` and sets
// `egg1_hit`, and the last takes `Item::Egg1` and sets `egg4_hit`. The cover jumps to frame 2, and
// the full nest plays on from 3 to 12.
void Game2::furnishNest(Clip& view) {
  furnish(view["nest"],  //
          CoverClip{"click", vars.click6, jumpTo(2)},
          SocketSet{.area = "w1",
                    .sockets = {{Item::Egg4, vars.egg1_hit, "e1"},
                                {Item::Egg2, vars.egg2_hit, "e2"},
                                {Item::Egg3, vars.egg3_hit, "e3"},
                                {Item::Egg1, vars.egg4_hit, "e4"}},
                    .look = SocketLook::Appears,
                    .complete = vars.egg_hit,
                    .plays = {3, 11, 12},
                    .clicks = true},
          PickUp{Item::Knife, vars.knife_taken, "knife"});
}

void Game2::furnishQuillPlace(Clip& view) {
  // Just a picture here. The feather itself is picked up in the room, and its flag hides both.
  view["feather1"].setVisible(!vars.feather1_taken);
  // The locked animation brings the place to frame 5, and the quill's part starts at 6 and rests
  // at 30. With `feather_hit` set, the state "a3" stands for the finished result.
  furnish(view["featherPlace"],  //
          StateClip{{vars.feather_hit, "a3"}}, LockedAnimation{{2, 4, 5}},
          ItemTarget{"w1", Item::Quill, vars.feather_hit, {6, 29, 30}});
}

}  // namespace nightlatch::game2
