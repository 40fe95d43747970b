/*
 * Each time the object comes to rest, picks the first state whose flag is set, then gives the
 * children on that frame the look of their own flags.
 */
#include "escape_frame/objects/display_copy.h"

namespace nightlatch {

void DisplayCopy::install(ViewObject& object) const {
  object.whenResting([*this, &copy = object.clip()] {
    const auto state = std::ranges::find_if(states, [](const auto& s) { return s.flag; });
    if (state != states.end()) copy.gotoAndStop(state->frame);
    for (const Part& reward : rewards) {
      // Rewards are looked up only in the first listed state, the one they belong to.
      if (state == states.begin()) copy[reward.child].setVisible(!reward.flag);
    }
    for (const Part& piece : pieces) {
      if (Clip* child = copy.find(piece.child)) child->setVisible(piece.flag);
    }
    for (const Part& socket : sockets) {
      if (Clip* child = copy.find(socket.child)) child->gotoAndStop(socket.flag ? 2 : 1);
    }
  });
}

}  // namespace nightlatch
