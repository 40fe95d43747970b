// "main": the stone opens the lock of runes, its diamond the lock of signs, and that lock's ball
// the track puzzle, which is the way on.

#include "escape_frame/kinds.h"
#include "games/Game1/Game1.h"
#include "games/Game1/stopping_dials.h"
#include "games/Game1/track_puzzle.h"

namespace nightlatch::game1 {
namespace {

// These numbers pick the close-ups of the hub and name the ones to retire, so they have to stay
// within the `count` of 4 given to `CloseUpHub::on`.
enum Spot { SignLock = 1, Track, StoneSlot, RuneLock };

/// Ten runes, seven frames a turn.
DialLock::Cycling runeDial() {
  // The first turn starts at frame 2 and the last one ends at 69, so neither fits the pattern of
  // the others and both are written out.
  DialLock::Cycling dial{.turns = {{2, 6, 7}}, .testedAtRest = true};
  // Gives the eight turns between, from {8, 13, 14} to {57, 62, 63}.
  for (int first = 8; first < 64; first += 7) dial.turns.push_back({first, first + 5, first + 6});
  dial.turns.push_back({64, 69, 69});
  return dial;
}

}  // namespace

void Game1::furnishAntechamber(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(room, {.count = 4, .live = vars.MArr1, .openingDelay = 20ms});

  // Gives `Down_btn` the look that suits a close-up when that close-up reaches its open frame. The
  // button belongs to the game and not to the room, hence the lookup through `this`.
  const auto backButtonLook = [this](int look) {
    return OnFrame{CloseUpHub::kOpenFrame, [this, look] { (*this)["Down_btn"].gotoAndStop(look); }};
  };

  furnish(room["stone"], PickUp{Item::Stone, vars.stone_taken});
  furnish(room["icon"], PickUp{Item::Icon, vars.icon1_taken});
  furnish(room["eye"], PickUp{Item::Eye, vars.eye3_taken});
  furnish(room["clue"], LooseCover{"cc", jumpTo(2)});

  furnish(hub.closeUp(StoneSlot),  //
          ShownOnce{"placed", vars.stone_hitted}, From{2},
          ItemTarget{"mc1", Item::Stone, vars.stone_hitted, {3, 29, 30}});

  // The lock needs the stone in its slot, so solving it retires the stone's close-up as well. The
  // opening's frames recur around it: with plays {3, 5, 6}, `ClosesItself` has the 5 and
  // `StateClip` the 6. Change them together; the two locks below follow the same pattern.
  furnish(hub.closeUp(RuneLock),  //
          StateClip{{vars.puzzlesolved1, 6}}, From{2}, backButtonLook(2),
          DialLock{.answer = {2, 4, 1, 5},  // the positions labelled a3, a5, a2 and a6
                   .opening = {.needs = {vars.stone_hitted},
                               .solved = vars.puzzlesolved1,
                               .plays = {3, 5, 6},
                               .then = hub.retiring({StoneSlot, RuneLock})},
                   .cycling = runeDial()},
          ClosesItself{5}, PickUp{Item::Diamond, vars.diamond_taken, "pt1"});

  // This slot stands in the room itself and not in a close-up, so there is nothing to retire. The
  // replay starts at 75, right after the 74 that ends the diamond's frames.
  furnish(room["diamondSlot"],  //
          ItemTarget{"mc1", Item::Diamond, vars.diamond_hitted, {2, 73, 74}},
          Replay{"mc", {75, 93, 93}});

  // `StoppingDials` gets no frame here and so uses its default of 2, the frame that `From` names
  // too.
  furnish(hub.closeUp(SignLock),  //
          StateClip{{vars.puzzlesolved2, 5}}, From{2}, backButtonLook(3),
          DialLock{.answer = {6, 4, 2, 5},
                   .opening = {.needs = {vars.diamond_hitted},
                               .solved = vars.puzzlesolved2,
                               .plays = {3, 4, 5},
                               .then = hub.retiring({SignLock})}},
          StoppingDials{4}, ClosesItself{4}, PickUp{Item::Ball, vars.ball_taken, "pt1"});

  // Placing the ball jumps to frame 3, and the opening goes on from 4 once the puzzle is solved.
  // The flag set then, `puzzlesolved4`, is also the one that shows the right arrow of "main".
  furnish(hub.closeUp(Track),  //
          StateClip{{vars.puzzlesolved4, 31}}, ShownOnce{"placed", vars.blue_hitted}, From{2},
          ItemTarget{"mc1", Item::Ball, vars.blue_hitted, jumpTo(3)},
          TrackPuzzle{.opening = {.solved = vars.puzzlesolved4,
                                  .plays = {4, 30, 31},
                                  .then = hub.retiring({Track})}},
          ClosesItself{30});
}

}  // namespace nightlatch::game1
