#pragma once

#include "platform/display/clip.h"

namespace nightlatch {

/// The clip inside `root` that a tap at this point of the stage lands on, or none: the nearest
/// named clip around the topmost picture or hit area there. Input locks play no part in it.
Clip* clipAt(Clip& root, Point point);

/// Whether the boxes around the two clips overlap.
bool boxesOverlap(const Clip& a, const Clip& b);

/// Whether some point of the stage is covered by both clips' shapes.
bool shapesOverlap(const Clip& a, const Clip& b);

}  // namespace nightlatch
