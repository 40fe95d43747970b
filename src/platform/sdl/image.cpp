/*
 * Makes, loads, saves and compresses the pixels that are painted, each image being one SDL
 * surface. WebP files are decoded directly into a surface of the right form, colours already
 * multiplied by alpha; other files go through SDL_image and the converting constructor, which does
 * the multiplying. The format of the surface alone tells whether an image is opaque or packed.
 * CompactImage keeps the raw rows under LZ4, with what it takes to rebuild the same surface.
 */
#include "platform/sdl/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <lz4.h>
#include <webp/decode.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace nightlatch {
namespace {

constexpr int kJpegQuality = 90;

Handle<SDL_Surface> blank(int width, int height, Uint32 format) {
  return own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface,
             "make an image");
}

Handle<SDL_Surface> converted(SDL_Surface& surface) {
  // A surface with a palette has no alpha mask either, but its colours may be clear, so it is not
  // taken for opaque.
  const bool opaque = surface.format->Amask == 0 && surface.format->palette == nullptr;
  const Uint32 format = opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
  return own(SDL_ConvertSurfaceFormat(&surface, format, 0), SDL_FreeSurface, "convert an image");
}

/// Straight into the form that is painted. By way of SDL_image it takes half as long again.
Handle<SDL_Surface> decodedWebp(const std::filesystem::path& file) {
  std::size_t size = 0;
  const Handle<void> contents =
      own(SDL_LoadFile(file.c_str(), &size), SDL_free, "read " + file.string());
  const auto* bytes = static_cast<const std::uint8_t*>(contents.get());
  WebPDecoderConfig config;
  // If either call fails, control falls through to the exception at the end.
  if (WebPInitDecoderConfig(&config) &&
      WebPGetFeatures(bytes, size, &config.input) == VP8_STATUS_OK) {
    const bool little = std::endian::native == std::endian::little;
    const bool packed = !config.input.has_alpha;
    Handle<SDL_Surface> surface =
        packed ? own(SDL_CreateRGBSurfaceWithFormat(
                         0, config.input.width, config.input.height, 24,
                         little ? SDL_PIXELFORMAT_BGR24 : SDL_PIXELFORMAT_RGB24),
                     SDL_FreeSurface, "make an image")
               : blank(config.input.width, config.input.height, SDL_PIXELFORMAT_ARGB8888);
    if (packed) {
      // SDL's 24-bit formats and these modes both name the bytes in the order in which they lie in
      // memory.
      config.output.colorspace = little ? MODE_BGR : MODE_RGB;
    } else {
      // ARGB8888 is one 32-bit number, so its bytes lie as B, G, R, A on a little-endian machine.
      // The small letters stand for colours multiplied by alpha, so nothing may multiply them
      // again.
      config.output.colorspace = little ? MODE_bgrA : MODE_Argb;
    }
    config.output.is_external_memory = 1;
    // Filtering on a thread of its own takes a third off a backdrop. Smoothing the blocks and the
    // colours takes as much again, for a difference that does not show at the size shown.
    config.options.use_threads = 1;
    config.options.bypass_filtering = 1;
    config.options.no_fancy_upsampling = 1;
    // The pitch and not the width gives the length of a row, as SDL pads rows to four bytes: 5
    // packed pixels take 15 bytes in a row of 16.
    config.output.u.RGBA = {static_cast<std::uint8_t*>(surface->pixels), surface->pitch,
                            static_cast<std::size_t>(surface->pitch) * surface->h};
    if (WebPDecode(bytes, size, &config) == VP8_STATUS_OK) return surface;
  }
  throw std::runtime_error("cannot decode " + file.string());
}

}  // namespace

Image::Image(int width, int height) : surface_(blank(width, height, SDL_PIXELFORMAT_ARGB8888)) {}

Image::Image(int width, int height, Colour colour)
    : surface_(blank(width, height, SDL_PIXELFORMAT_XRGB8888)) {
  std::ranges::fill(pixels(), colour);
}

Image::Image(SDL_Surface& surface) : surface_(converted(surface)) {
  // Without alpha there is nothing to multiply. Otherwise the pixels are changed in place, in the
  // converted copy and not in the caller's surface.
  if (opaque()) return;
  SDL_PremultiplyAlpha(width(), height(), SDL_PIXELFORMAT_ARGB8888, surface_->pixels,
                       surface_->pitch, SDL_PIXELFORMAT_ARGB8888, surface_->pixels,
                       surface_->pitch);
}

Image Image::load(const std::filesystem::path& file) {
  // Goes to the private constructor, which takes the surface as it is. The one below converts and
  // multiplies.
  if (file.extension() == ".webp") return Image(decodedWebp(file));
  return Image(*own(IMG_Load(file.c_str()), SDL_FreeSurface, "read " + file.string()));
}

void Image::save(const std::filesystem::path& file) const {
  const int result = file.extension() == ".jpg" ? IMG_SaveJPG(surface(), file.c_str(), kJpegQuality)
                                                : IMG_SavePNG(surface(), file.c_str());
  if (result != 0) failTo("write " + file.string());
}

int Image::width() const { return surface_->w; }

int Image::height() const { return surface_->h; }

// Goes by the format, not by the pixels: an ARGB image counts as not opaque even if every pixel is
// solid.
bool Image::opaque() const { return surface_->format->Amask == 0; }

bool Image::packed() const { return surface_->format->BytesPerPixel == 3; }

std::size_t Image::bytes() const { return static_cast<std::size_t>(surface_->pitch) * height(); }

std::span<std::uint32_t> Image::pixels() const {
  // Reading them as 32-bit numbers would run past the end of the surface.
  if (packed()) throw std::logic_error("the pixels of a packed image are three bytes each");
  return {static_cast<std::uint32_t*>(surface_->pixels),
          static_cast<std::size_t>(width()) * height()};
}

Image Image::unpacked() const {
  // The result has no alpha channel, so only an opaque image, such as a packed one, stays the same
  // picture.
  return Image(own(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_XRGB8888, 0),
                   SDL_FreeSurface, "unpack an image"));
}

CompactImage::CompactImage(const Image& image)
    : width_(image.width()),
      height_(image.height()),
      format_(image.surface()->format->format),
      pitch_(image.surface()->pitch),
      origin_(image.origin) {
  // Whole rows, padding included, so that they can be unpacked in one go.
  const int size = pitch_ * height_;
  // Room for the worst case, as pixels that do not compress come out slightly larger than they
  // were.
  data_.resize(LZ4_compressBound(size));
  const int packed = LZ4_compress_default(static_cast<const char*>(image.surface()->pixels),
                                          data_.data(), size, static_cast<int>(data_.size()));
  if (packed <= 0) throw std::runtime_error("cannot compact an image");
  data_.resize(packed);
  // Gives back the spare room, which bytes() would not count.
  data_.shrink_to_fit();
}

Image CompactImage::unpacked() const {
  const int depth = SDL_BITSPERPIXEL(format_) == 24 ? 24 : 32;
  Image image(own(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, depth, format_),
                  SDL_FreeSurface, "make an image"));
  image.origin = origin_;
  SDL_Surface& surface = *image.surface();
  // The rows were stored with their padding, so another pitch would shift each row against the one
  // before.
  if (surface.pitch != pitch_)
    throw std::logic_error("an image unpacks into rows of another length");
  const int size = pitch_ * height_;
  // Never writes more than the surface holds. A shorter result counts as a failure too, as part of
  // the picture would be left unset.
  if (LZ4_decompress_safe(data_.data(), static_cast<char*>(surface.pixels),
                          static_cast<int>(data_.size()), size) != size) {
    throw std::runtime_error("cannot unpack an image");
  }
  return image;
}

}  // namespace nightlatch
