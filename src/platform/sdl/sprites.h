#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <vector>

#include "platform/display/baked_format.h"
#include "platform/display/draw_list.h"
#include "platform/sdl/font.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/paint.h"
#include "platform/sdl/prefetch.h"

namespace nightlatch {

/// Turns whatever a draw list holds into images that are ready to paint.
class Sprites {
 public:
  /// The fonts lie in `fontFolder`; pictures are baked at `pixelsPerUnit` of the stage. Pictures
  /// take up to `cacheBytes`, and those on their way from the threads that ready them ahead up to
  /// `decodingBytes` more.
  Sprites(const std::filesystem::path& fontFolder, std::size_t cacheBytes, double pixelsPerUnit,
          std::size_t decodingBytes);

  /// Starts a frame of these items: decodes side by side the pictures that `of` would decode in
  /// turn, unless they were readied ahead.
  void prepare(const std::vector<DrawItem>& items);
  /// Readies ahead what may be shown next, nearest first, on threads behind the app's own, and
  /// keeps the nearest when the cache is full. Of pictures as near, it keeps the one that comes
  /// first.
  void foresee(const std::vector<ForeseenPicture>& pictures);
  /// Waits until all that was foreseen is ready, or has found no room.
  void finishPreparing() { prefetch_.finish(); }
  /// Counts the pictures that had to be decoded for a frame that was waiting for them.
  std::size_t decodedOnDemand() const { return decodedOnDemand_.load(); }
  /// Counts the frames that found a picture not yet decoded, and so decoded it or waited for it.
  std::size_t framesThatWaited() const { return framesThatWaited_; }
  std::size_t decodedAhead() const { return prefetch_.decoded(); }
  /// The processor time that readying ahead has taken, all told.
  std::chrono::nanoseconds timeReadyingAhead() const { return prefetch_.busy(); }
  /// `toTarget` leads from the stage's units to the target's pixels.
  Sprite of(const DrawItem& item, const Matrix& toTarget);
  /// Of the cache, and of what was on its way into it, each at its most.
  std::size_t peakBytes() const { return cache_.peakBytes() + prefetch_.peakBytes(); }

 private:
  Sprite of(const Picture* picture, const Matrix& toTarget);
  Sprite of(const TextRun& run, const Matrix& toTarget);
  static Sprite of(const Line& line, const Matrix& toTarget);
  Sprite haloAround(const Picture& picture, Sprite sprite, const Glow& glow, Point pixelsPerUnit);
  std::shared_ptr<const Image> decoded(const Picture& picture, int halvings);

  Image load(const Picture& picture);

  /// By `TextStyle::Face`.
  std::array<Font, std::size(kFontFiles)> fonts_;
  ImageCache cache_;
  Prefetch prefetch_;
  std::atomic<std::size_t> decodedOnDemand_ = 0;
  std::size_t framesThatWaited_ = 0;
};

}  // namespace nightlatch
