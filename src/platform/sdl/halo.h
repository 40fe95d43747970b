#pragma once

#include "platform/display/clip.h"
#include "platform/sdl/image.h"

namespace nightlatch {

/// The glow around a picture: its shape, blurred by this many pixels either way in each pass.
Image haloOf(const Image& picture, const Glow& glow, int radiusX, int radiusY);

}  // namespace nightlatch
