#pragma once

#include <string>

#include "bake/raster.h"

namespace nightlatch::bake {

/// Over black.
std::string encodeJpeg(const Image& image);
std::string encodeWebp(const Image& image);
std::string encodePng(const Image& image);

}  // namespace nightlatch::bake
