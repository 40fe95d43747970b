#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/display/library.h"
#include "platform/sdl/handle.h"

struct SDL_Surface;

namespace nightlatch {

/// Pixels in memory, 0xAARRGGBB. Colours are multiplied by their alpha, so that scaling never
/// bleeds the colour of a clear pixel into an edge. A baked picture without alpha is packed: three
/// bytes a pixel, so that a quarter more of them fit among the decoded pictures.
class Image {
 public:
  /// Clear all over.
  Image(int width, int height);
  /// One opaque colour all over.
  Image(int width, int height, Colour colour);
  /// Of a surface in any format, with plain alpha.
  explicit Image(SDL_Surface& surface);
  /// Throws std::runtime_error if the file cannot be decoded.
  static Image load(const std::filesystem::path& file);

  /// The pixels as they are: as JPEG if the name ends in .jpg, else as PNG.
  void save(const std::filesystem::path& file) const;

  int width() const;
  int height() const;
  Rect area() const { return {0, 0, 1.0 * width(), 1.0 * height()}; }
  bool opaque() const;
  bool packed() const;
  /// What it takes in memory.
  std::size_t bytes() const;
  /// Row after row, without padding; of an image that is not packed.
  std::span<std::uint32_t> pixels() const;
  /// The same picture, four bytes a pixel.
  Image unpacked() const;
  SDL_Surface* surface() const { return surface_.get(); }

  /// The pixel that belongs on the origin of whatever the image shows: of text, the left end of
  /// the baseline; of a halo, the corner of its picture.
  Point origin;

 private:
  friend class CompactImage;

  explicit Image(Handle<SDL_Surface> surface) : surface_(std::move(surface)) {}

  Handle<SDL_Surface> surface_;
};

/// An image squeezed to about a third of its size, and quick to turn back into pixels: a
/// backdrop comes back in about a millisecond, where decoding its file takes several.
/// Pictures near at hand are kept so, to hold more of them in the same memory.
class CompactImage {
 public:
  explicit CompactImage(const Image& image);

  /// The very pixels that it was made of. On the thread that asks: threads of its own would cost
  /// more than they save, and far more on a busy machine.
  Image unpacked() const;
  /// What it takes in memory.
  std::size_t bytes() const { return data_.size() + sizeof(*this); }
  /// What the image takes once unpacked.
  std::size_t unpackedBytes() const { return static_cast<std::size_t>(pitch_) * height_; }

 private:
  int width_;
  int height_;
  std::uint32_t format_;
  int pitch_;
  Point origin_;
  std::vector<char> data_;
};

}  // namespace nightlatch
