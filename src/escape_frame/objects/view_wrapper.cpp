#include "escape_frame/objects/view_wrapper.h"

#include "escape_frame/game_base.h"

namespace nightlatch {

Clip& ViewWrapper::arm(Clip& wrapper) const {
  Clip& button = wrapper["Down_btn"];
  button.hide();
  button.arm(Gesture::Click, [*this, &game = GameBase::of(wrapper)] {
    if (forgetsAtClick) game.record().TopCount = 0;
    game.afterLockedDelay(closeDelay,
                          [&game] { game.overlays().closeNewest(Overlay::Kind::CloseUp); });
  });
  return button;
}

}  // namespace nightlatch
