// "f2": the rod frees the board, the board explains the lock of sizes, and the door is the way out.

#include "escape_frame/kinds.h"
#include "games/Game1/Game1.h"
#include "games/Game1/stopping_dials.h"

namespace nightlatch::game1 {

void Game1::furnishVault(Clip& view) {
  constexpr int kSizeLock = 1;
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(room, {.count = 1, .live = vars.MArr3, .openingDelay = 200ms});

  furnish(room["icon"], PickUp{Item::Icon, vars.icon3_taken});

  // The steps share one clip and their frames follow on: the rod ends at 35, and the drag of the
  // freed piece starts at 36.
  furnish(room["rodSlot"],  //
          ItemTarget{"mc1", Item::Rod, vars.rod1_hitted, {2, 34, 35}},
          DragPiece{{.piece = "green1", .place = "green2"}, vars.rod2_hitted, {36, 92, 93}},
          PickUp{Item::Board, vars.board_taken, "pt1"});

  // Solving the lock is what uses up the board, and no `ItemTarget` takes it, so it is removed
  // from the bar here along with retiring the close-up.
  const auto retireBoardAndLock = [this, &hub] {
    bar().remove(Item::Board);
    hub.arrSpliceFun(kSizeLock);
  };
  // The eye won here is one of the four that the face in "f1" needs.
  furnish(hub.closeUp(kSizeLock),  //
          StateClip{{vars.puzzlesolved3, 5}}, From{2},
          DialLock{.answer = {4, 3, 2, 6},
                   .opening = {.needs = {vars.SizeClue_saw},
                               .solved = vars.puzzlesolved3,
                               .plays = {3, 4, 5},
                               .then = retireBoardAndLock}},
          StoppingDials{4}, ClosesItself{4}, PickUp{Item::Eye, vars.eye2_taken, "pt1"});

  // The item `Lock` that the door takes is the prize for completing the face in "f1".
  furnish(room["door"],  //
          ItemTarget{"mc1", Item::Lock, vars.lock_hitted, jumpTo(2)},
          CoverClip{"mc", vars.open1, {3, 84, 84}}, GameEnd{});
}

}  // namespace nightlatch::game1
