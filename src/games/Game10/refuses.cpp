/*
 * A click on the area plays the hint unless one of `items` is selected in the bar; with `items`
 * empty, every click plays it.
 */
#include "games/Game10/refuses.h"

#include "escape_frame/game_base.h"

namespace nightlatch::game10 {

void Refuses::install(ViewObject& object) const {
  object.whenResting([*this, &clip = object.clip(), &game = object.game()] {
    clip[area].arm(
        Gesture::Click,
        [*this, &clip, &game] {
          if (std::ranges::none_of(items, [&](int item) { return game.bar().selected(item); })) {
            playHint(clip[hint]);
          }
        },
        "refuses");
  });
}

}  // namespace nightlatch::game10
