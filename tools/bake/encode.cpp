#include "bake/encode.h"

#include <cairo.h>
#include <webp/encode.h>
#include <zlib.h>

#include <stdexcept>

namespace nightlatch::bake {
namespace {

/// Lower, and the grain of stone and plaster begins to melt.
constexpr float kWebpQuality = 78;
/// Of libwebp's 0 to 6. The last takes seconds over a picture's alpha, to save very little.
constexpr int kWebpEffort = 5;
/// Of 100. The default, 60, smooths away grain along with the edges of blocks.
constexpr int kWebpSmoothing = 20;

std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  std::uint32_t result = alpha << 24;
  for (const int shift : {0, 8, 16}) {
    result |= std::min(255u, (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha) << shift;
  }
  return result;
}

}  // namespace

std::string encodeWebp(const Image& image) {
  std::vector<std::uint32_t> straight(image.pixels.size());
  std::ranges::transform(image.pixels, straight.begin(), unpremultiplied);
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kWebpQuality) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp does not match its headers");
  }
  config.method = kWebpEffort;
  config.filter_strength = kWebpSmoothing;
  // Colour is kept at half resolution, which without this smears thin red and gold lines.
  config.use_sharp_yuv = 1;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.use_argb = 1;
  picture.width = picture.argb_stride = image.width;
  picture.height = image.height;
  picture.argb = straight.data();
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  const bool encoded = WebPEncode(&config, &picture);
  std::string file(writer.mem, writer.mem + writer.size);
  WebPPictureFree(&picture);
  WebPMemoryWriterClear(&writer);
  if (!encoded) throw std::runtime_error("cannot encode a picture as WebP");
  return file;
}

std::string encodePng(const Image& image) {
  std::vector<std::uint32_t> pixels = image.pixels;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
      image.height, image.width * 4);
  std::string file;
  const auto append = [](void* to, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(to)->append(bytes, bytes + size);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &file);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot encode a picture as PNG");
  return file;
}

std::string gzipped(std::string text) {
  constexpr int kGzipHeader = 16;  // zlib takes it as part of the window's size
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + kGzipHeader, MAX_MEM_LEVEL,
               Z_DEFAULT_STRATEGY);
  std::string file(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(text.data());
  stream.avail_in = text.size();
  stream.next_out = reinterpret_cast<Bytef*>(file.data());
  stream.avail_out = file.size();
  const int result = deflate(&stream, Z_FINISH);
  file.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("cannot compress a text");
  return file;
}

}  // namespace nightlatch::bake
