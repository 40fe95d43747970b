#pragma once

#include <string>

#include "bake/raster.h"

namespace nightlatch::bake {

/// Less than half the size of a JPEG that looks as good. Alpha is kept exactly.
std::string encodeWebp(const Image& image);
std::string encodePng(const Image& image);
std::string gzipped(std::string text);

}  // namespace nightlatch::bake
