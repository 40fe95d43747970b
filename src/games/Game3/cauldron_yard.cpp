// "f1": the cauldron that wants feeding, the drum, the rock with its maze, and the TRICK lock.

#include "escape_frame/kinds.h"
#include "games/Game3/Game3.h"
#include "games/Game3/feeding_puzzle.h"
#include "games/Game3/twin_piece_maze.h"
#include "games/Game3/view_clip.h"

namespace nightlatch::game3 {

// Furnishing runs from the room inwards: the gates of the five close-ups, their contents, then
// what is used in the room itself. The rock comes last because its first tap needs the `closeUps`
// object made at the top.
void Game3::furnishCauldronYard(Clip& view) {
  vars.bgf = 3;
  // The rock cannot open as a close-up until the fired bowl is in place, nor after the maze is
  // solved. It opens at "c1", the label from which its maze is furnished below.
  const ViewClip::Object rockGate{
      .openedBy = {vars.fired_bowl_hitted}, .closedBy = {vars.puzzle_solved}, .openFrame = "c1"};
  // Position in this list is the spot number: the first entry gates `m1`, the fifth `m5`. Moving
  // an entry would put its flags on another object.
  ViewClip& closeUps =
      ViewClip::inside(view, {{.closedBy = {vars.smiley_used}},    // m1, the faces
                              {.closedBy = {vars.pumpkin_taken}},  // m2, the drum
                              rockGate,                            // m3, the rock
                              {.closedBy = {vars.hook_taken}},     // m4, the TRICK lock
                              {.closedBy = {vars.trick_used}}});   // m5, the hammer target
  Clip& room = view["dor"];
  furnishCauldronYardCloseUps(room);

  furnish(room["s1"], PickUp{Item::Rod, vars.rod_taken});
  furnish(room["s2"], PickUp{Item::Bowl, vars.bowl_taken});
  furnish(room["paperHolder"], PickUp{Item::PaperPiece1, vars.paper_taken1, "s3"});
  furnish(room["pumpkinDecor"], CoverClip{"w1", vars.pumpkin_moved, {2, 9, 10}});

  furnish(room["feeding"], FeedingPuzzle{vars, {2, 25, 26}},
          ItemTarget{.area = "w3",
                     .takes = Item::Solution,
                     .used = vars.bottle_hitted,
                     .plays = {27, 95, 96},
                     .hint = "tft"},
          PickUp{Item::Bone, vars.bone_taken, "s2"});

  // The tap on `w3` arms the rock as a close-up, and then reaches the rock and opens it.
  Clip& rock = room["m3"];
  // Runs when the rock comes to "s2". `rock_zooms` is saved, so once the rock has been opened this
  // way the handler is not armed again. Both captured references are to objects that belong to the
  // view, not to this function.
  const auto armFirstTap = [this, &rock, &closeUps] {
    if (vars.rock_zooms) return;
    rock["w3"].arm(Gesture::Click, [this, &closeUps] {
      vars.rock_zooms = true;
      closeUps.MoveFun1();
    });
  };
  // The last number, 45, is also the frame `StateClip` gives a solved rock, and 44 is where the
  // close-up closes itself. Change the three together.
  const Opening mazeOpens{.solved = vars.puzzle_solved, .plays = {31, 44, 45}, .pause = 100ms};
  furnish(rock, StateClip{{vars.puzzle_solved, 45}},
          ItemTarget{.area = "w2",
                     .takes = Item::FiredBowl,
                     .used = vars.fired_bowl_hitted,
                     .plays = {2, 28, 29},
                     .hint = "tft"},
          OnFrame{"s2", armFirstTap}, From{"c1"}, TwinPieceMaze{mazeOpens}, ClosesItself{44},
          PickUp{Item::Sword, vars.sword_taken, "s2"});
}

void Game3::furnishCauldronYardCloseUps(Clip& room) {
  furnish(room["m1"], ClueView{2, vars.smiley_seen});

  // `RoomLook` counts these flags: with the drum opened and the stick in place it shows frame 1 +
  // 2 = 3. The hammer makes it 4, the look that holds the pumpkin.
  const Flags drumStages{vars.drum_clicked, vars.stick_hitted, vars.hammer_hitted2};
  // Each step leads to the frame of the next: opening jumps to 3, the stick to 4, and the hammer
  // plays on from 5.
  furnish(room["m2"],  //
          RoomLook{drumStages, "s1", vars.pumpkin_taken}, From{2},
          CoverClip{"w1", vars.drum_clicked, jumpTo(3)},
          ItemTarget{"w2", Item::Stick, vars.stick_hitted, jumpTo(4)},
          ItemTarget{"w3", Item::Hammer, vars.hammer_hitted2, {5, 48, 49}},
          PickUp{Item::Pumpkin, vars.pumpkin_taken, "s1", forgetCloseUp()});

  // The answer needs `trick_seen`, which the hammer target `m5` sets, so the hammer has to be used
  // there before this lock can give up the hook.
  furnish(room["m4"],  //
          RoomLook{{vars.trick_used}, "s2", vars.hook_taken}, From{2},
          DialLock{.answer = letters("TRICK"),
                   .opening = {.needs = {vars.trick_seen},
                               .solved = vars.trick_used,
                               .plays = {3, 23, 24},
                               .pause = 0ms}},
          PickUp{Item::Hook, vars.hook_taken, "s2", forgetCloseUp()});

  // The hammer has one flag for this target and another for the drum, so the two uses do not
  // depend on each other's order.
  furnish(room["m5"],  //
          ShownOnce{"ss", vars.hammer_hitted1}, From{2},
          ItemTarget{"w1", Item::Hammer, vars.hammer_hitted1, {3, 52, 53}},
          ClueView{3, vars.trick_seen});
}

}  // namespace nightlatch::game3
