// Compositing is done on the processor, by pixman. Where there is no graphics card, starting OpenGL
// alone takes 300 ms; and SDL's own software renderer is slow to turn a picture, places it only on
// whole pixels, and cannot blend multiplied alpha.

#include "platform/sdl/paint.h"

#include <SDL.h>
#include <pixman.h>

#include <cmath>
#include <memory>
#include <new>

namespace nightlatch {
namespace {

Handle<pixman_image_t> ownLayer(pixman_image_t* made) {
  if (made == nullptr) throw std::bad_alloc();
  return {made, [](pixman_image_t* layer) { pixman_image_unref(layer); }};
}

Handle<pixman_image_t> layerOf(const Image& image) {
  pixman_format_code_t format = PIXMAN_a8r8g8b8;
  if (image.packed()) {
    format = PIXMAN_r8g8b8;
  } else if (image.opaque()) {
    format = PIXMAN_x8r8g8b8;
  }
  SDL_Surface& surface = *image.surface();
  return ownLayer(pixman_image_create_bits(format, image.width(), image.height(),
                                           static_cast<std::uint32_t*>(surface.pixels),
                                           surface.pitch));
}

/// None where it would hide nothing.
Handle<pixman_image_t> veilOf(double alpha) {
  if (alpha >= 1) return {nullptr, nullptr};
  const pixman_color_t colour{.alpha = static_cast<std::uint16_t>(alpha * 0xFFFF)};
  return ownLayer(pixman_image_create_solid_fill(&colour));
}

bool upright(const Matrix& matrix) { return matrix.b == 0 && matrix.c == 0; }

bool movesOnly(const Matrix& matrix) { return upright(matrix) && matrix.a == 1 && matrix.d == 1; }

/// An image shown at its own size is put on whole pixels, where it stays crisp and is merely
/// copied.
Matrix settled(const Sprite& sprite) {
  const Matrix& m = sprite.toTarget;
  const bool ownSize = upright(m) && std::abs(m.a - 1) * sprite.image->width() < 0.5 &&
                       std::abs(m.d - 1) * sprite.image->height() < 0.5;
  return ownSize ? Matrix{.tx = std::floor(m.tx + 0.5), .ty = std::floor(m.ty + 0.5)} : m;
}

/// False if pixman's fixed-point numbers cannot hold it: the image has shrunk to nothing.
bool sampleThrough(pixman_image_t* layer, const Matrix& m) {
  const pixman_f_transform exact{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
  pixman_transform fixed;
  if (!pixman_transform_from_pixman_f_transform(&fixed, &exact)) return false;
  pixman_image_set_transform(layer, &fixed);
  pixman_image_set_filter(layer, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Upright pictures keep hard edges, or seams would show where they meet. Turned ones fade out.
  pixman_image_set_repeat(layer, upright(m) ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  return true;
}

}  // namespace

Rect snapped(const Rect& rect) {
  const auto nearest = [](double x, double y) {
    return Point{std::floor(x + 0.5), std::floor(y + 0.5)};
  };
  return Rect::between(nearest(rect.x, rect.y), nearest(rect.right(), rect.bottom()));
}

Rect reach(const Sprite& sprite) {
  const Matrix matrix = settled(sprite);
  const Rect area = sprite.image->area();
  if (upright(matrix)) return snapped(matrix.apply(area));
  return snapped(matrix.apply(Rect{-1, -1, area.width + 2, area.height + 2}));
}

void paint(Image& target, const Sprite& sprite, const Rect& within) {
  const Rect whole = reach(sprite).intersection(target.area());
  const Rect part = whole.intersection(within);
  const Matrix placed = settled(sprite);
  const std::optional<Matrix> toImage = placed.inverse();
  if (part.empty() || !toImage) return;
  const auto px = [](double value) { return static_cast<int>(value); };

  const Handle<pixman_image_t> source = layerOf(*sprite.image);
  if (sprite.image->packed()) {
    // Packed pixels are only copied: sampled through a transform, they are slow to fetch.
    if (!movesOnly(placed)) {
      paint(
          target,
          {std::make_shared<const Image>(sprite.image->unpacked()), sprite.toTarget, sprite.alpha},
          within);
      return;
    }
    pixman_image_composite32(PIXMAN_OP_OVER, source.get(), veilOf(sprite.alpha).get(),
                             layerOf(target).get(), px(part.x - placed.tx), px(part.y - placed.ty),
                             0, 0, px(part.x), px(part.y), px(part.width), px(part.height));
    return;
  }
  // Sampled from the corner of the whole, so that any part of it comes out the same.
  if (!sampleThrough(source.get(), *toImage * Matrix{.tx = whole.x, .ty = whole.y})) return;
  pixman_image_composite32(PIXMAN_OP_OVER, source.get(), veilOf(sprite.alpha).get(),
                           layerOf(target).get(), px(part.x - whole.x), px(part.y - whole.y), 0, 0,
                           px(part.x), px(part.y), px(part.width), px(part.height));
}

Image halved(std::shared_ptr<const Image> image) {
  const int width = (image->width() + 1) / 2;
  const int height = (image->height() + 1) / 2;
  Image half = image->opaque() ? Image(width, height, 0) : Image(width, height);
  const Matrix shrink{.a = 1.0 * width / image->width(), .d = 1.0 * height / image->height()};
  paint(half, {std::move(image), shrink}, half.area());
  return half;
}

}  // namespace nightlatch
