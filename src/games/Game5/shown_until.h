#pragma once

#include <string>

#include "escape_frame/objects/view_object.h"

namespace nightlatch::game5 {

/// A child of the frame where the object rests, there until its flag is set. It is a picture of
/// something that is taken elsewhere, and takes no tap.
struct ShownUntil {
  std::string child;
  const bool& flag;

  void install(ViewObject& object) const {
    object.whenResting([&clip = object.clip(), *this] {
      Clip& shown = clip[child];
      shown.setVisible(!flag);
      shown.disarm();
    });
  }
};

}  // namespace nightlatch::game5
