#include "bake/encode.h"

// jpeglib.h needs FILE and size_t, but does not include them.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// Keep below the standard headers.
#include <cairo.h>
#include <jpeglib.h>
#include <webp/encode.h>

namespace nightlatch::bake {
namespace {

constexpr int kJpegQuality = 82;
constexpr float kWebpQuality = 88;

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

std::string encodeJpeg(const Image& image) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = image.width;
  jpeg.image_height = image.height;
  jpeg.input_components = 3;
  jpeg.in_color_space = JCS_RGB;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  jpeg.optimize_coding = TRUE;
  // Colour at full resolution: halved, it smears thin red and gold lines.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<JSAMPLE> row;
  for (int y = 0; y < image.height; ++y) {
    row.clear();
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t pixel = image.pixels[y * image.width + x];
      for (const int shift : {16, 8, 0}) row.push_back(static_cast<JSAMPLE>(pixel >> shift));
    }
    JSAMPROW rows = row.data();
    jpeg_write_scanlines(&jpeg, &rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string file(bytes, bytes + size);
  std::free(bytes);
  return file;
}

std::string encodeWebp(const Image& image) {
  std::vector<std::uint32_t> straight(image.pixels.size());
  std::ranges::transform(image.pixels, straight.begin(), unpremultiplied);
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kWebpQuality) || !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp does not match its headers");
  }
  config.method = 2;  // Several times faster than the default, and hardly larger.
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

}  // namespace nightlatch::bake
