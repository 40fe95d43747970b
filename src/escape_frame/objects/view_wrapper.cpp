/*
 * Hides and arms a wrapper's own button, whose click closes the newest close-up after a locked
 * delay.
 */
#include "escape_frame/objects/view_wrapper.h"

#include "escape_frame/game_base.h"

namespace nightlatch {

Clip& ViewWrapper::arm(Clip& wrapper) const {
  Clip& closer = wrapper[button];
  closer.hide();
  // Holds a copy of the settings, so the click does not depend on this object.
  closer.arm(Gesture::Click, [*this, &game = GameBase::of(wrapper)] {
    if (forgetsAtClick) game.record().TopCount = 0;
    game.afterLockedDelay(closeDelay,
                          [&game] { game.overlays().closeNewest(Overlay::Kind::CloseUp); });
  });
  return closer;
}

}  // namespace nightlatch
