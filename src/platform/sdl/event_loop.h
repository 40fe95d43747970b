#pragma once

#include "platform/platform.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/window.h"

namespace nightlatch {

/// Runs the platform on the real clock, until the app ends itself or is told to: by closing the
/// window, SIGTERM or SIGINT, each of which deactivates it first. An exception passes through
/// without a deactivation, so that the last good save stays.
void runEventLoop(Platform& platform, Window& window, SdlDevice& device);

}  // namespace nightlatch
