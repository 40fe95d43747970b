// "f1", the hut on stilts, with its reveals and the close-ups around its walls.

#include "escape_frame/kinds.h"
#include "games/Game7/Game7.h"
#include "games/Game7/puzzles.h"

namespace nightlatch::game7 {
// Locks, sockets and puzzles are built first as plain values, `holding` ties each to a named clip
// of its close-up, and the table at the end joins label, hotspot, furnishing and closing flags. A
// new close-up needs both its furnishing and its row there.
void Game7::addHut() {
  // Going to f1 furnishes the hut anew, and only then do its reveals see the flag just set. The
  // 200 ms pass before the change of view.
  const auto backInTheHut = [this] { afterLockedDelay(200ms, [this] { gotoAndStop("f1"); }); };
  const DialLock shapeDials{.answer = {3, 2, 1, 2, 1, 4, 2, 1},
                            .opening = {.needs = {vars.sym1, vars.sym2},
                                        .solved = vars.l8,
                                        .plays = jumpTo(2),
                                        .then = [this, backInTheHut] {
                                          // MyVar7 stops counting the board as held once l8 is
                                          // set, so the bar has to drop it at the same moment.
                                          bar().remove(Item::Board);
                                          backInTheHut();
                                        }}};
  // The answer is ten taps over four buttons: the second twice, the fourth four times, the third
  // three times, the first once. It needs numknow, so the right taps do not open the totem before
  // its clue has been seen.
  const ButtonOrderLock totem{.stem = "d",
                              .count = 4,
                              .answer = {2, 2, 4, 4, 4, 4, 3, 3, 3, 1},
                              .opening = {.needs = {vars.numknow},
                                          .solved = vars.countclick,
                                          .plays = jumpTo(2),
                                          .pause = 0ms,
                                          .then =
                                              [this] {
                                                bar().remove(Item::Paper1);
                                                gotoAndStop("f1");
                                              }},
                              .feedback = ButtonOrderLock::Feedback::Glow};
  // The four dials open only after the towel has been used on the basin, the one place here that
  // sets towal_hit.
  const DialLock mirrorDials{
      .answer = digits("6938"),
      .opening = {.needs = {vars.towal_hit}, .solved = vars.num69, .plays = jumpTo(3)}};
  // The last diamond leads straight on to the wheels in f44. That view has no hotspot of its own,
  // so the way in is from here or, on later visits, through the redirect in the chest's row, which
  // hangs on diamond_hit.
  const SocketSet diamonds{.area = "ss",
                           .sockets = {{Item::Diamond, vars.diamond1_hit, "a1"},
                                       {Item::Diamond, vars.diamond2_hit, "a2"}},
                           .look = SocketLook::Appears,
                           .complete = vars.diamond_hit,
                           .plays = jumpTo(2),
                           .then = [this] { gotoAndStop("f44"); }};
  const SocketSet ants{
      .area = "ss",
      .sockets = {{Item::Ant, vars.ant1_hit, "a1"}, {Item::Ant, vars.ant2_hit, "a2"}},
      .look = SocketLook::Appears,
      .complete = vars.ant_hit,
      .plays = jumpTo(2)};

  const Furnish chest = holding("set", diamonds);
  const Furnish shapeLock = holding("lock", shapeDials);
  // Solving the wheels sets puzzle1, which closes both f3 and f44 and opens the red reveal in the
  // hut.
  const Furnish wheels = holding(
      "puzzle", TwinWheelPuzzle{.solved = vars.puzzle1, .then = [this] { gotoAndStop("f1"); }});
  const Furnish totemLock = holding("lock", totem);
  // Unlike the totem, this puzzle does not leave the view when solved: the leg still has to be
  // picked up, and leg2 is what closes the close-up.
  const Furnish tiles =
      holding("board",
              CycleTilePuzzle{.opening = {.needs = {vars.click7},
                                          .solved = vars.puzzle,
                                          .plays = jumpTo(2),
                                          .pause = 0ms,
                                          .then = [this] { bar().remove(Item::Paper3); }}},
              PickUp{.item = Item::Leg, .taken = vars.leg2, .piece = "leg_2"});
  // The nest opens at frame 2 when both ants are in, and the paper it gives is removed again by
  // the tile puzzle above.
  const Furnish antNest =
      holding("set", ants, pickUpOnClick(Item::Paper3, vars.paper3_taken, "paper3"));
  const Furnish gate = holding("lock", ItemTarget{"ss", Item::Gkey, vars.gkey_hit, jumpTo(2)},
                               pickUpOnClick(Item::Sshape, vars.sshape_taken, "sshape"));
  const Furnish shelf = holding("shelf", pickUpOnClick(Item::Paper1, vars.paper1_taken, "paper1"));
  // Written out instead of using `holding` because opening the view also sets a flag. The axe
  // plays the door from 2 to 97 and rests at 98. Its row lists no closing flag, so the way out
  // stays open.
  const Furnish exit = [this](Clip& view) {
    vars.jadi = true;
    furnish(view["door"], ItemTarget{"ss", Item::Axe1, vars.axe1_hit, {2, 97, 98}}, GameEnd{});
  };
  // Three things lie behind the mirror, and the row needs all three flags before the close-up goes
  // away.
  const Furnish mirror =
      holding("lock", mirrorDials, pickUpOnClick(Item::Knife, vars.knife_taken, "knife"),
              pickUpOnClick(Item::Thread1, vars.thread1_taken, "thread1"),
              pickUpOnClick(Item::Fshape, vars.fshape_taken, "fshape"));
  const Furnish hive = holding("hive", ItemTarget{"ss", Item::Bstick, vars.bstick_hit, {2, 30, 31}},
                               pickUpOnClick(Item::Doll, vars.doll_taken, "doll"));
  // The way back hangs on frame 3, where the key's play from 2 ends, not on the target's own
  // follow-up. Later visits are sent to f1 by the row's redirect on key3_hit.
  const Furnish keyhole =
      holding("hole", ItemTarget{"ss", Item::Key3, vars.key3_hit, playsFreely(2, 3)},
              OnFrame{3, [this] { afterLockedDelay(20ms, [this] { gotoAndStop("f1"); }); }});
  // The post has nothing to use or take; opening it is the whole effect. The stone lock on the
  // landing will not open without clueknow.
  const Furnish post = [this](Clip&) { vars.clueknow = true; };
  const Furnish shrine = holding("shrine", ItemTarget{"ss", Item::Doll, vars.doll_hit, jumpTo(2)},
                                 pickUpOnClick(Item::Wstick, vars.wstick_taken, "wstick"));
  const Furnish coconut = holding("nut", ItemTarget{"ss", Item::Knife, vars.knife_hit, {2, 44, 45}},
                                  pickUpOnClick(Item::Key3, vars.key3_taken, "key3"));
  // Wiping plays freely from 2 to 5 and makes the mirror's dials solvable, yet the basin stays
  // open until num69 is set, so its view can still be consulted while dialling.
  const Furnish basin =
      holding("glass", ItemTarget{"ss", Item::Towel, vars.towal_hit, playsFreely(2, 5)});

  // The hut leads left to the landing without a condition; the condition on the way here sits in
  // the landing's own room entry.
  navigation().addRooms({{.label = "f1", .furnish = by(&Game7::furnishHut), .left = "main"}});
  // clang-format off
  navigation().addCloseUps("f1", {
    // view hotspot furnishing closed by
    {"f24", "mv7",  mirror,    {vars.knife_taken, vars.thread1_taken, vars.fshape_taken}},
    {"f25", "mv8",  hive,      {vars.doll_taken}},
    {"f17", "mv9",  shelf,     {vars.paper1_taken}},
    {"f26", "mv10", keyhole,   {vars.key3_hit}, {}, {.to = "f1", .once = &vars.key3_hit}},
    {"f29", "mv11", post,      {vars.num2323}},
    {"f3",  "mv12", chest,     {vars.puzzle1}, {}, {.to = "f44", .once = &vars.diamond_hit}},
    {"f44", "",     wheels,    {vars.puzzle1}},
    {"f30", "mv13", shrine,    {vars.wstick_taken}},
    {"f31", "mv14", coconut,   {vars.key3_taken}},
    {"f32", "mv15", basin,     {vars.num69}},
    {"f10", "mv16", tiles,     {vars.leg2}},
    {"f5",  "mv17", shapeLock, {vars.l8}},
    {"f9",  "mv18", totemLock, {vars.countclick}},
    {"f12", "mv40", antNest,   {vars.paper3_taken}},
    {"f16", "mv41", gate,      {vars.sshape_taken}},
    {"f21", "mv42", exit,      {/* never */}},
  });
  // clang-format on
}

void Game7::furnishHut(Clip& view) {
  // From the first entry on, furnishBird and the padlock's close-up keep the perched bird hidden.
  vars.birdrr = true;
  furnish(view["towal"], pickUpOnClick(Item::Towel, vars.towal_taken));
  furnish(view["bstick"], pickUpOnClick(Item::Bstick, vars.bstick_taken));
  furnish(view["woodstick"], pickUpOnClick(Item::Woodstick, vars.woodstick_taken));
  furnish(view["koki"], pickUpOnClick(Item::Koki, vars.koki_taken));
  // The four reveals share a pattern: a solved flag puts the clip on its open frame, and From
  // holds back the pick-up until that frame. The two numbers have to match, 3 and 3 here, 2 and 2
  // for the stick.
  furnish(view["diamondReveal"], StateClip{{vars.l8, 3}}, From{3},
          PickUp{.item = Item::Diamond, .taken = vars.diamond1, .piece = "diamond_1"});
  furnish(view["lstickReveal"], StateClip{{vars.key3_hit, 2}}, From{2},
          pickUpOnClick(Item::Lstick, vars.lstick_taken, "lstick"));
  furnish(view["cutterReveal"], StateClip{{vars.countclick, 3}}, From{3},
          pickUpOnClick(Item::Cutter, vars.cutter_taken, "cutter"));
  furnish(view["redReveal"], StateClip{{vars.puzzle1, 3}}, From{3},
          PickUp{.item = Item::Red, .taken = vars.red1, .piece = "red_1"});
  // The lid plays from 2 to 98 and rests at 99; birdclick remembers it, and the paper inside is
  // the one that the stone lock later removes.
  furnish(view["basket"], CoverClip{"click", vars.birdclick, {2, 98, 99}},
          pickUpOnClick(Item::Paper, vars.paper_taken, "paper"));

  // The room's small pictures of what changes in its close-ups.
  static const bool always = true;
  // A reward goes from the picture once its flag is set, while a piece, as in the chest and nest
  // below, appears with its flag. Rewards therefore name `_taken` flags and pieces name `_hit`
  // flags.
  furnish(view["mirrorCopy"], DisplayCopy{.states = {{vars.num69, 2}},
                                          .rewards = {{"knife", vars.knife_taken},
                                                      {"thread1", vars.thread1_taken},
                                                      {"fshape", vars.fshape_taken}}});
  furnish(view["boardCopy"],
          DisplayCopy{.states = {{vars.puzzle, 2}}, .rewards = {{"leg", vars.leg2}}});
  // The shelf has a single look, so its one state hangs on a constant. Being static, the constant
  // outlives this call, however long the copy refers to it.
  furnish(view["shelfCopy"],
          DisplayCopy{.states = {{always, 1}}, .rewards = {{"note", vars.paper1_taken}}});
  furnish(view["shrineCopy"],
          DisplayCopy{.states = {{vars.doll_hit, 2}}, .rewards = {{"wstick", vars.wstick_taken}}});
  furnish(view["hiveCopy"],
          DisplayCopy{.states = {{vars.bstick_hit, 2}}, .rewards = {{"doll", vars.doll_taken}}});
  furnish(view["chestCopy"],
          DisplayCopy{.pieces = {{"g1", vars.diamond1_hit}, {"g2", vars.diamond2_hit}}});
  furnish(view["glassCopy"], DisplayCopy{.states = {{vars.towal_hit, 2}}});
  furnish(view["gateCopy"],
          DisplayCopy{.states = {{vars.gkey_hit, 2}}, .rewards = {{"sshape", vars.sshape_taken}}});
  furnish(view["nutCopy"],
          DisplayCopy{.states = {{vars.knife_hit, 2}}, .rewards = {{"key", vars.key3_taken}}});
  // One ant placed shows as its own piece while the nest stays shut; the second sets ant_hit as
  // well and turns the picture to frame 2.
  furnish(view["nestCopy"], DisplayCopy{.states = {{vars.ant_hit, 2}},
                                        .rewards = {{"paper", vars.paper3_taken}},
                                        .pieces = {{"a1", vars.ant1_hit}, {"a2", vars.ant2_hit}}});
}

}  // namespace nightlatch::game7
