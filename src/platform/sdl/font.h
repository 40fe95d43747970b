#pragma once

#include <filesystem>
#include <string>

#include "platform/sdl/image.h"

struct _TTF_Font;

namespace nightlatch {

/// One typeface, at any size.
class Font {
 public:
  /// In pixels.
  struct Setting {
    int size;
    Colour colour;
    int outline;
    Colour outlineColour;
  };

  /// Throws std::runtime_error if the file cannot be read.
  explicit Font(const std::filesystem::path& file);

  /// One line of UTF-8.
  Image set(const std::string& text, const Setting& setting);

 private:
  Image letters(const std::string& text, Colour colour, int outline);

  Handle<_TTF_Font> face_;
};

}  // namespace nightlatch
