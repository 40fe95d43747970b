#pragma once

#include "escape_frame/objects/view_object.h"

namespace nightlatch::game4 {

/// The object does not rest, but plays from there to `last`, again and again.
struct Loops {
  int last;

  void install(ViewObject& object) const {
    Clip& clip = object.clip();
    object.whenResting([&clip] { clip.play(); });
    clip.onFrame(last, [&clip, first = object.restFrame()] { clip.gotoAndPlay(first); });
  }
};

}  // namespace nightlatch::game4
