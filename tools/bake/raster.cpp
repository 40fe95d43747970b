/*
 * Wraps an SVG fragment in a document of its own and has librsvg either draw or measure it. Both
 * ways go through open, which fits the stage's units to the pixels wanted, and both throw when
 * librsvg fails. The methods of Image work directly on its rows of pixels.
 */
#include "bake/raster.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "bake/markup.h"
#include "bake/values.h"

namespace nightlatch::bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(GError* error) {
  // Copied first, because g_clear_error frees the message.
  const std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  throw std::runtime_error("cannot render: " + message);
}

/// The renderer's cost of a filter grows with the outer viewport, so that is just the pixels
/// wanted. The inner one keeps percentages relative to the stage.
Handle open(const std::string& svg, const Matrix& view, int width, int height) {
  // The visible overflow keeps shapes that lie off the stage, which view may bring into the
  // picture.
  const std::string document =
      R"(<svg xmlns="http://www.w3.org/2000/svg")" + attribute("width", format(width)) +
      attribute("height", format(height)) + "><g" + attribute("transform", format(view)) +
      R"(><svg overflow="visible")" + attribute("width", format(kStage.width)) +
      attribute("height", format(kStage.height)) + '>' + svg + "</svg></g></svg>";
  GError* error = nullptr;
  Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()),
                                          document.size(), &error),
                g_object_unref);
  if (!handle) fail(error);
  return handle;
}

}  // namespace

Rect Image::ink(int leastAlpha) const {
  // left and top are inclusive, right and bottom exclusive: a lone pixel at (3, 2) gives 3 to 4
  // and 2 to 3. right stays 0 only if no pixel counts.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (alphaAt(x, y) < leastAlpha) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};
  return Rect::between({1.0 * left, 1.0 * top}, {1.0 * right, 1.0 * bottom});
}

Image Image::cropped(const Rect& box) const {
  Image part(static_cast<int>(box.width), static_cast<int>(box.height));
  const auto corner = pixels.begin() + static_cast<int>(box.y) * width + static_cast<int>(box.x);
  for (int y = 0; y < part.height; ++y) {
    std::copy_n(corner + y * width, part.width, part.pixels.begin() + y * part.width);
  }
  return part;
}

// Replaces pixels without clipping or blending, so the other image must lie wholly inside this
// one.
void Image::paste(const Image& other, int x, int y) {
  for (int row = 0; row < other.height; ++row) {
    std::copy_n(other.pixels.begin() + row * other.width, other.width,
                pixels.begin() + (y + row) * width + x);
  }
}

Image rasterise(const std::string& svg, const Matrix& view, int width, int height) {
  const Handle handle = open(svg, view, width, height);
  Image image(width, height);
  // Cairo draws straight into the vector, which starts as zeros and so transparent. The vector
  // must keep its storage until the surface is destroyed.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* context = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, 1.0 * width, 1.0 * height};
  GError* error = nullptr;
  const bool rendered = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
  // Released before the result is checked, so that a failed render leaks neither.
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  if (!rendered) fail(error);
  return image;
}

Rect measure(const std::string& svg) {
  // With no view and a viewport of 1 by 1, a pixel is one unit, so the box comes out in the
  // fragment's own units.
  const Handle handle =
      open("<style>*{filter:none;clip-path:none;mask:none;opacity:1}</style>" + svg, {}, 1, 1);
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  // Asks for the ink box of the whole document, which takes in strokes as well as fills.
  if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr,
                                          &error)) {
    fail(error);
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace nightlatch::bake
