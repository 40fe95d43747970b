/*
 * Shows and arms the piece while its flag is unset; taking it sets the flag, hides the piece,
 * gives the item and plays a stretch if there is one.
 */
#include "escape_frame/objects/pick_up.h"

#include "escape_frame/game_base.h"

namespace nightlatch {

void PickUp::install(ViewObject& object) const {
  Clip& clip = object.clip();
  const auto take = [*this, &clip, &game = object.game()] {
    taken = true;
    partOf(clip, piece).disarm();
    partOf(clip, piece).hide();
    game.subtakeInv(item);
    if (then) then();
    if (plays.restAt != 0) perform(clip, plays);
  };
  object.whenResting([&clip, piece = piece, &taken = taken, gesture = gesture, take] {
    Clip& shown = partOf(clip, piece);
    shown.setVisible(!taken);
    if (!taken) shown.arm(gesture, take);
  });
  // Must come after whenResting(), as await() moves the rest frame to restAt. Arming is done
  // above, so this adds only the stretch's scripts and the jump for a taken piece.
  if (plays.restAt != 0) object.await(taken, plays, {});
}

PickUp pickUpOnClick(int item, bool& taken, std::string piece, Action then) {
  return {.item = item,
          .taken = taken,
          .piece = std::move(piece),
          .then = std::move(then),
          .gesture = Gesture::Click};
}

}  // namespace nightlatch
