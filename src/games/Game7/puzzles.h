#pragma once

#include "escape_frame/locks/opening.h"

namespace nightlatch::game7 {

/// Two wheels `rot1` and `rot2` of twelve cells `hit1`.. `hit24` in four arms of three, with
/// pieces `m1`.. `m24` on them. A tap slides a piece along its arm, `r1` and `r2` turn a wheel a
/// quarter, and `swap` carries a piece between the middle cells that face it. Six pieces must lie
/// under the markers `cf1`.. `cf6`, each of which shows its frame 2 while its place holds its
/// piece. `SkipBtn` gives up.
struct TwinWheelPuzzle {
  bool& solved;
  Action then;

  void install(ViewObject& object) const;
};

/// Tiles `m1`.. `m24` of thirteen pictures. Each button `r1`.. `r6` moves the pictures of four
/// tiles one step round a cycle; tiles 1 to 18 also exchange with a partner. `SkipBtn` shows once
/// the clue has been read.
struct CycleTilePuzzle {
  Opening opening;

  void install(ViewObject& object) const;
};

/// Six tiles `m1`.. `m6` in two rows: a tile of each row is chosen, and one of the buttons
/// `a1`.. `a3` exchanges them, if it allows that pair in that order.
struct ButtonSwapPuzzle {
  Opening opening;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game7
