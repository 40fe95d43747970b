/*
 * Draws a stage into a frame in memory, repainting only what has changed since the last draw.
 * `draw` turns the stage's items into sprites with boxes, compares them with the scene it kept,
 * then clears and paints the stale part and returns it. `prepareAhead` reads that same kept scene,
 * so it foresees from what was drawn last.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/display/foresight.h"
#include "platform/sdl/heap.h"

namespace nightlatch {
namespace {

constexpr Colour kBlack = 0;
/// Some fifty views, mostly compact: the one shown, and those that the next moves may bring.
constexpr std::size_t kCacheBytes = 82 << 20;
/// For pictures decoded ahead on their way into the cache.
constexpr std::size_t kDecodingBytes = 12 << 20;
/// Room for the frame, and for what it must decode at once.
constexpr std::size_t kFrameBytes = 20 << 20;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point& since) {
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<double, std::milli>(now - std::exchange(since, now)).count();
}

// Moves the corner of `from` to 0, then scales: from x 10 and width 100 to width 200, 60 becomes
// 100. The position of `to` is not used.
Matrix stretching(const Rect& from, const Rect& to) {
  return Matrix{.a = to.width / from.width, .d = to.height / from.height} *
         Matrix{.tx = -from.x, .ty = -from.y};
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& bakedFolder)
    : sprites_(bakedFolder, kCacheBytes, kScreenWidth / kStage.width, kDecodingBytes),
      frame_(1, 1, kBlack) {
  prepareHeapForImages(kCacheBytes + kDecodingBytes + kFrameBytes);
  resize(kScreenWidth, kScreenHeight);
}

void Renderer::resize(int width, int height) {
  if (width == frame_.width() && height == frame_.height()) return;
  frame_ = Image(width, height, kBlack);
  // Makes the next `draw` see another viewport, and so repaint the whole frame.
  viewport_ = {};
}

Rect Renderer::draw(Stage& stage) {
  Clock::time_point since = Clock::now();
  FrameCosts costs;
  Scene scene{.items = drawList(stage.root(), stage.viewport())};
  costs.drawList = millisecondsSince(since);
  const bool sameViewport = stage.viewport() == viewport_;
  if (sameViewport && scene.items == scene_.items) return {};

  viewport_ = stage.viewport();
  const Matrix toFrame = stretching(viewport_, frame_.area());
  sprites_.prepare(scene.items);
  costs.pictures = millisecondsSince(since);
  std::vector<Sprite> sprites;
  for (const DrawItem& item : scene.items) {
    sprites.push_back(sprites_.of(item, toFrame));
    const Rect shown = snapped(toFrame.apply(item.mask.value_or(viewport_)));
    scene.boxes.push_back(reach(sprites.back()).intersection(shown));
  }
  costs.sprites = millisecondsSince(since);

  // The old boxes were worked out for the old viewport, so they are compared only if it is the
  // same.
  const Rect stale = sameViewport ? difference(scene_, scene) : frame_.area();
  scene_ = std::move(scene);
  if (stale.empty()) return {};
  // Sprites are blended over what is there, so the part must start out black and have its sprites
  // painted again in order.
  clear(stale);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    paint(frame_, sprites[i], scene_.boxes[i].intersection(stale));
  }
  costs.painting = millisecondsSince(since);
  costs_ = costs;
  return stale;
}

void Renderer::prepareAhead(Stage& stage) {
  std::vector<const Picture*> shown;
  for (const DrawItem& item : scene_.items) {
    if (const auto* picture = std::get_if<const Picture*>(&item.what)) shown.push_back(*picture);
  }
  // Sorted by address, so that the same pictures in another order do not count as new.
  std::ranges::sort(shown);
  if (shown == foreseenFrom_ && stage.foresights() == foreseenFromStage_) return;
  foreseenFrom_ = std::move(shown);
  foreseenFromStage_ = stage.foresights();
  sprites_.foresee(foresight_.of(stage, scene_.items));
}

/// The box around every item that has come, gone, or changed places with another.
Rect Renderer::difference(const Scene& before, const Scene& after) {
  Rect changed;
  std::size_t next = 0;  // of `before`: the first item that is not yet accounted for
  const auto giveUpTo = [&](std::size_t end) {
    for (; next < end; ++next) changed = changed.united(before.boxes[next]);
  };
  // Going from A B C to A C B, C is found past B, so B's old box is added; B is then no longer
  // found, and its new box is added too.
  for (std::size_t i = 0; i < after.items.size(); ++i) {
    const auto same = std::find(before.items.begin() + next, before.items.end(), after.items[i]);
    if (same == before.items.end()) {
      changed = changed.united(after.boxes[i]);
    } else {
      giveUpTo(same - before.items.begin());
      ++next;
    }
  }
  giveUpTo(before.items.size());
  return changed;
}

// The part must lie in whole pixels within the frame: with a frame width of 800, the row at y 2
// from x 3 starts at index 1603.
void Renderer::clear(const Rect& part) {
  for (double y = part.y; y < part.bottom(); ++y) {
    const auto start = static_cast<std::size_t>(y * frame_.width() + part.x);
    std::ranges::fill(frame_.pixels().subspan(start, static_cast<std::size_t>(part.width)), kBlack);
  }
}

}  // namespace nightlatch
