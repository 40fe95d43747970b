#pragma once

#include <string>

#include "bake/score.h"

namespace nightlatch::bake {

/// The score as an Ogg Vorbis file. Throws BadValue if it cannot be played.
std::string bakeSound(const Score& score);

}  // namespace nightlatch::bake
