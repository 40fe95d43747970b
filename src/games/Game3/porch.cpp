// "f2": the paper frame, the hook target, the token stand and three locks.

#include "escape_frame/kinds.h"
#include "games/Game3/Game3.h"
#include "games/Game3/view_clip.h"

namespace nightlatch::game3 {

void Game3::furnishPorch(Clip& view) {
  // `m1` is opened by tapping the hot area `mm` instead of the frame itself. It stays available
  // until the 9378 lock is solved, since its clue may have to be read again. `m3` and `m4` shut as
  // soon as they are solved, `m2` and `m5` only when their reward is taken.
  ViewClip::inside(view, {{.closedBy = {vars.num_9378_used}, .opener = "mm"},  // m1, the frame
                          {.closedBy = {vars.coal_taken}},      // m2, the hook target
                          {.closedBy = {vars.num_1234_used}},   // m3, the 1234 lock
                          {.closedBy = {vars.cats_used}},       // m4, the cats lock
                          {.closedBy = {vars.bottle_taken}}});  // m5, the symbols lock
  Clip& room = view["dor"];
  furnishPorchLocks(room);

  furnish(room["pt"], PickUp{Item::Token, vars.round_taken2});
  furnish(room["s1"], PickUp{Item::Fish, vars.fish_taken});
  furnish(room["s3"], PickUp{Item::Spider, vars.spider_taken});
  furnish(room["s4"], PickUp{Item::Skull, vars.skull_taken});

  // 19 is the frame this pumpkin is left on after the poke, and from there it no longer catches
  // taps meant for what lies behind it.
  furnish(room["pumpkinDecor"], CoverClip{"w1", vars.pumpkin_rotate, {2, 18, 19}},
          LetsTapsThrough{19});

  Clip& paperFrame = room["m1"];
  // Frame 1 is how the paper frame stands in the room. Its small copy is set there each time, so a
  // paper turned in the close-up is also seen turned from the room: look 2 if turned, otherwise 1.
  const auto turnRoomLook = [this, &paperFrame] {
    paperFrame["ss"].gotoAndStop(vars.paper_turned ? 2 : 1);
  };
  // The paper's animation ends at 16 and the turn starts at 17, so the paper can be turned only
  // after it is in the frame. The clue counts as seen from 17, the start of the turn.
  furnish(paperFrame,  //
          ShownOnce{"ss", vars.paper_hitted}, OnFrame{1, turnRoomLook}, From{2},
          ItemTarget{"w1", Item::Paper, vars.paper_hitted, {3, 15, 16}},
          CoverClip{"w2", vars.paper_turned, {17, 22, 23}}, ClueView{17, vars.num_9378_seen});

  furnish(room["m2"],  //
          RoomLook{{vars.hook_hitted}, "s2", vars.coal_taken}, From{2},
          ItemTarget{"w1", Item::Hook, vars.hook_hitted, {3, 51, 52}},
          PickUp{Item::Coal, vars.coal_taken, "s2", forgetCloseUp()});

  // The three sockets take the same item, so it does not matter which token is found first; each
  // socket keeps its own flag. The tokens come from this room, from the 1234 lock and from the
  // doll at the gate. The hand can be taken once the stand has opened.
  furnish(room["stand"],
          SocketSet{.area = "w1",
                    .sockets = {{Item::Token, vars.round_hitted1, "b1"},
                                {Item::Token, vars.round_hitted2, "b2"},
                                {Item::Token, vars.round_hitted3, "b3"}},
                    .look = SocketLook::Switches,
                    .complete = vars.all_round_hitted,
                    .plays = {2, 9, 10}},
          PickUp{Item::Hand, vars.hand_taken, "s1"});
}

void Game3::furnishPorchLocks(Clip& room) {
  // Four turns give the positions 0 to 3, and the answer 3, 2, 0, 1 uses each of them once. The
  // last turn, unlike the others, ends on two different frames, 31 and 32.
  const DialLock::Cycling pointerDial{
      .turns = {{2, 9, 9}, {10, 16, 16}, {17, 23, 23}, {24, 31, 32}}};
  // Frame 18 is both the end of the opening and the state restored for a solved lock, so the two
  // numbers must agree. The clue is the one in `m4` at the gate.
  furnish(room["m3"],  //
          StateClip{{vars.num_1234_used, 18}}, From{2},
          DialLock{.answer = {3, 2, 0, 1},
                   .opening = {.needs = {vars.num_1234_seen},
                               .solved = vars.num_1234_used,
                               .plays = {3, 17, 18},
                               .pause = 0ms},
                   .cycling = pointerDial},
          ClosesItself{12}, PickUp{Item::Token, vars.round_taken1, "pt"});

  // Of the ten buttons `m1` to `m10`, the answer uses the first five in rising order; the other
  // five are no part of it. Solving the lock also takes away the cats page, which has then served
  // its purpose.
  furnish(room["m4"],  //
          StateClip{{vars.cats_used, 26}}, From{2},
          ButtonOrderLock{.stem = "m",
                          .count = 10,
                          .answer = {1, 2, 3, 4, 5},
                          .opening = {.needs = {vars.cats_seen},
                                      .solved = vars.cats_used,
                                      .plays = {3, 25, 26},
                                      .then = removingCluePage(*this, kCatsPage)},
                          .feedback = ButtonOrderLock::Feedback::Dip,
                          .armingDelay = 50ms},
          ClosesItself{14}, PickUp{Item::Key, vars.key_taken, "s2"});

  // Solving this removes the symbols page won in the gate's drag puzzle. The close-up stays open
  // to taps until the bottle is taken, so leaving between the two loses nothing.
  furnish(room["m5"],  //
          RoomLook{{vars.symbols_used}, "s2", vars.bottle_taken}, From{2},
          DialLock{.answer = {5, 4, 6, 2, 3},
                   .opening = {.needs = {vars.symbols_seen},
                               .solved = vars.symbols_used,
                               .plays = {3, 18, 19},
                               .pause = 0ms,
                               .then = removingCluePage(*this, kSymbolsPage)}},
          PickUp{Item::Bottle, vars.bottle_taken, "s2", forgetCloseUp()});
}

}  // namespace nightlatch::game3
