#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "platform/display/baked_format.h"
#include "platform/display/draw_list.h"
#include "platform/sdl/font.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/paint.h"

namespace nightlatch {

/// Turns whatever a draw list holds into images that are ready to paint.
class Sprites {
 public:
  /// The fonts lie in `fontFolder`.
  Sprites(const std::filesystem::path& fontFolder, std::size_t cacheBytes)
      : fonts_{Font(fontFolder / kFontFiles[0]), Font(fontFolder / kFontFiles[1])},
        cache_(cacheBytes) {}

  /// Decodes side by side the pictures that `of` would decode in turn.
  void prepare(const std::vector<DrawItem>& items);
  /// `toTarget` leads from the stage's units to the target's pixels.
  Sprite of(const DrawItem& item, const Matrix& toTarget);
  std::size_t peakBytes() const { return cache_.peakBytes(); }

 private:
  Sprite of(const Picture* picture, const Matrix& toTarget);
  Sprite of(const TextRun& run, const Matrix& toTarget);
  static Sprite of(const Line& line, const Matrix& toTarget);
  Sprite haloAround(const Picture& picture, Sprite sprite, const Glow& glow, Point pixelsPerUnit);
  std::shared_ptr<const Image> decoded(const Picture& picture, int halvings);

  /// By `TextStyle::Face`.
  std::array<Font, std::size(kFontFiles)> fonts_;
  ImageCache cache_;
};

}  // namespace nightlatch
