#pragma once

#include "escape_frame/objects/view_object.h"

namespace nightlatch::game10 {

/// Two wheels in the child `puzzle`, each turned by dragging its spoke `dd` round its centre: the
/// half under the finger, `s1` or `s2`, follows it. Each wheel's marker `g1` must come to rest on
/// its notch, `phit` for the first and `fhit` for the second. The small `ball` follows the finger,
/// and is what touches the spoke and the halves. Under each wheel two buttons, `backK` and `onK`,
/// turn wheel K a step back or on with each tap. The angles are never saved.
struct WheelPuzzle {
  bool& solved;
  /// At the solve, before the pause.
  Action then;
  /// After it.
  Action opened;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game10
