/*
 * Arms the place while its flag is unset; a tap with a fitting item disarms it, sets the flag,
 * spends the item and plays on.
 */
#include "escape_frame/objects/item_target.h"

#include "escape_frame/game_base.h"

namespace nightlatch {

void ItemTarget::install(ViewObject& object) const {
  Clip& clip = object.clip();
  GameBase& game = object.game();
  const auto tap = [*this, &clip, &game] {
    // The alternative counts only while it is selected; otherwise the test below is made against
    // `takes`.
    const int item = orTakes != 0 && game.bar().selected(orTakes) ? orTakes : takes;
    if (!game.bar().selected(item) || !allSet(needs)) {
      if (!hint.empty()) playHint(clip[hint]);
      return;
    }
    partOf(clip, area).disarm();
    used = true;
    game.spend(item);
    // Without an unlock frame no script settles the item later, so it is done at once.
    if (plays.unlockAt == 0) game.bar().settle(item);
    if (then) then();
    perform(clip, prelude, plays);
  };
  object.await(used, plays,
               [&clip, area = area, tap] { partOf(clip, area).arm(Gesture::Click, tap); });
  if (plays.unlockAt != 0) {
    clip.onFrame(plays.unlockAt, [&game, item = takes] { game.bar().settle(item); });
  }
}

}  // namespace nightlatch
