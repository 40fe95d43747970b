#include "platform/sdl/sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/parallel.h"
#include "platform/sdl/halo.h"

namespace nightlatch {
namespace {

/// More gain nothing: a view takes as long as its largest picture.
constexpr std::size_t kDecoders = 4;
/// Enough to ready a view's neighbours long before the player has looked it over.
constexpr unsigned kPrefetchers = 3;

/// How much longer it makes things, along their own x and y.
Point stretchOf(const Matrix& m) { return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)}; }

Matrix stretchedOver(const Image& image, const Rect& bounds) {
  return {bounds.width / image.width(), 0, 0, bounds.height / image.height(), bounds.x, bounds.y};
}

/// Smoothing looks at two pixels each way, so below half size it would skip some, and sparkle.
bool tooFine(const Sprite& sprite) {
  const Point stretch = stretchOf(sprite.toTarget);
  return std::max(stretch.x, stretch.y) < 0.5 && sprite.image->width() * sprite.image->height() > 1;
}

int wholePixels(double length) { return static_cast<int>(std::clamp(length + 0.5, 1.0, 8192.0)); }

std::string keyOf(const std::string& name, auto... numbers) {
  return (name + ... + ('\n' + std::to_string(numbers)));
}

double shareLeftOfOrigin(TextStyle::Anchor anchor) {
  return anchor == TextStyle::Anchor::Start ? 0 : anchor == TextStyle::Anchor::Middle ? 0.5 : 1;
}

}  // namespace

Sprites::Sprites(const std::filesystem::path& fontFolder, std::size_t cacheBytes,
                 double pixelsPerUnit, std::size_t decodingBytes)
    : fonts_{Font(fontFolder / kFontFiles[0]), Font(fontFolder / kFontFiles[1])},
      cache_(cacheBytes),
      prefetch_(cache_, kPrefetchers, pixelsPerUnit, decodingBytes) {}

void Sprites::prepare(const std::vector<DrawItem>& items) {
  cache_.newFrame();
  const auto missingPictures = [&] {
    std::vector<const Picture*> missing;
    for (const DrawItem& item : items) {
      const auto* shown = std::get_if<const Picture*>(&item.what);
      if (shown != nullptr && !cache_.holds(Prefetch::keyOf(**shown)) &&
          std::ranges::count(missing, *shown) == 0) {
        missing.push_back(*shown);
      }
    }
    // Largest first, wherever it stands, so that the small ones share out the time it takes.
    std::ranges::stable_sort(missing, std::greater{}, [this](const Picture* picture) {
      return prefetch_.bytesOf(*picture);
    });
    return missing;
  };
  // What is kept compact is unpacked now, before anything that must be decoded, and in room
  // that nothing else this frame shows makes.
  for (const DrawItem& item : items) {
    if (const auto* shown = std::get_if<const Picture*>(&item.what)) {
      cache_.use(Prefetch::keyOf(**shown));
    }
  }
  for (const DrawItem& item : items) {
    const auto* shown = std::get_if<const Picture*>(&item.what);
    if (shown != nullptr && cache_.holds(Prefetch::keyOf(**shown)) &&
        !cache_.holdsDecoded(Prefetch::keyOf(**shown))) {
      cache_.get(Prefetch::keyOf(**shown), (*shown)->file.string(),
                 []() -> Image { throw std::logic_error("a kept image has gone"); });
    }
  }
  if (const auto missing = missingPictures(); !missing.empty()) {
    ++framesThatWaited_;
    prefetch_.hurry(missing);
  }
  const std::vector<const Picture*> missing = missingPictures();
  if (missing.empty()) return;

  // Room for them is made before they are decoded, from what this frame does not show, so that
  // they never lie beside a full cache.
  for (const DrawItem& item : items) {
    if (const auto* shown = std::get_if<const Picture*>(&item.what)) {
      cache_.use(Prefetch::keyOf(**shown));
    }
  }
  std::size_t coming = 0;
  for (const Picture* picture : missing) coming += prefetch_.bytesOf(*picture);
  cache_.reserveForShown(coming);

  std::map<const Picture*, std::optional<Image>> decoded;
  std::vector<std::function<void()>> tasks;
  for (const Picture* picture : missing) {
    tasks.push_back([this, picture, &image = decoded[picture]] { image = load(*picture); });
  }
  try {
    runInParallel(tasks, std::min(tasks.size(), kDecoders));
  } catch (...) {
    cache_.release(coming);
    throw;
  }
  cache_.release(coming);
  for (auto& [picture, image] : decoded) {
    cache_.get(Prefetch::keyOf(*picture), picture->file.string(),
               [&made = *image] { return std::move(made); });
  }
}

void Sprites::foresee(const std::vector<ForeseenPicture>& pictures) {
  std::vector<ForeseenPicture> nearestFirst = pictures;
  std::ranges::stable_sort(nearestFirst, {}, &ForeseenPicture::distance);
  // The cache is told each picture's place in the queue rather than its distance, so that of
  // pictures as near the one foreseen first wins the room: the ways on, which code foresees
  // first, before the close-ups of a room that holds more of them than the cache.
  std::vector<ForeseenPicture> ranked;
  std::unordered_map<std::string, int> ranks;
  std::size_t bytes = 0;
  for (const ForeseenPicture& foreseen : nearestFirst) {
    // What lies beyond the cache, compact, would never find room. The guess at what a picture
    // takes compact is on the safe side: most take a third of their decoded size.
    if (bytes > cache_.capacity() * 3 / 2) break;
    // What is shown now comes first, but the next frame may drop it: it is kept while that frame
    // uses it, and made compact meanwhile.
    const int rank = static_cast<int>(ranked.size()) + 1;
    if (!ranks.try_emplace(foreseen.picture->file.native(), rank).second) continue;
    ranked.push_back({foreseen.picture, rank});
    bytes += prefetch_.compactBytesOf(*foreseen.picture);
  }
  cache_.setDistances(std::move(ranks));
  prefetch_.want(ranked);
}

Image Sprites::load(const Picture& picture) {
  ++decodedOnDemand_;
  return Image::load(picture.file);
}

Sprite Sprites::of(const DrawItem& item, const Matrix& toTarget) {
  Sprite sprite =
      std::visit([&](const auto& what) { return of(what, toTarget * item.toStage); }, item.what);
  if (item.halo) {
    sprite =
        haloAround(*std::get<const Picture*>(item.what), sprite, *item.halo, stretchOf(toTarget));
  }
  sprite.alpha *= item.alpha;
  return sprite;
}

Sprite Sprites::of(const Picture* picture, const Matrix& toTarget) {
  for (int halvings = 0;; ++halvings) {
    const std::shared_ptr<const Image> image = decoded(*picture, halvings);
    const Sprite sprite{image, toTarget * stretchedOver(*image, picture->bounds)};
    if (!tooFine(sprite)) return sprite;
  }
}

std::shared_ptr<const Image> Sprites::decoded(const Picture& picture, int halvings) {
  return cache_.get(keyOf(picture.file, halvings), picture.file.string(), [&] {
    return halvings == 0 ? load(picture) : halved(decoded(picture, halvings - 1));
  });
}

/// The blur is in the stage's units, however the picture is scaled.
Sprite Sprites::haloAround(const Picture& picture, Sprite sprite, const Glow& glow,
                           Point pixelsPerUnit) {
  const Image& shape = *sprite.image;
  const Point stretch = stretchOf(sprite.toTarget);
  const auto radius = [](double blur) { return std::min(wholePixels(blur / 2), 64); };
  const int radiusX = radius(glow.blurX * pixelsPerUnit.x / std::max(stretch.x, 0.25));
  const int radiusY = radius(glow.blurY * pixelsPerUnit.y / std::max(stretch.y, 0.25));
  const auto halo =
      cache_.get(keyOf(picture.file, shape.width(), radiusX, radiusY, glow.colour, glow.strength,
                       static_cast<int>(glow.quality)),
                 picture.file.string(), [&] { return haloOf(shape, glow, radiusX, radiusY); });
  return {halo, sprite.toTarget * Matrix{.tx = -halo->origin.x, .ty = -halo->origin.y}, glow.alpha};
}

/// Set at the size at which it shows, so that it is crisp in any window.
Sprite Sprites::of(const TextRun& run, const Matrix& toTarget) {
  const TextStyle& style = *run.style;
  const double density = std::max(stretchOf(toTarget).y, 1 / style.size);
  const Font::Setting setting{
      .size = wholePixels(style.size * density),
      .colour = style.colour,
      // As with a stroke in SVG, half of the outline lies under the letters.
      .outline = style.outlineWidth > 0 ? wholePixels(style.outlineWidth / 2 * density) : 0,
      .outlineColour = style.outlineColour};
  const std::string key = keyOf(run.text, setting.size, setting.colour, setting.outline,
                                setting.outlineColour, static_cast<int>(style.face));
  const auto image = cache_.get(key, key, [&] {
    return fonts_[static_cast<std::size_t>(style.face)].set(run.text, setting);
  });
  const double length = image->width() - 2 * image->origin.x;
  const Point anchor = image->origin + Point{length * shareLeftOfOrigin(style.anchor), 0};
  return {image, toTarget * Matrix{.a = 1 / density, .d = 1 / density} *
                     Matrix{.tx = -anchor.x, .ty = -anchor.y}};
}

/// A strip of colour, turned into place.
Sprite Sprites::of(const Line& line, const Matrix& toTarget) {
  const Point way = line.to - line.from;
  const Rect strip{0, -line.width / 2, std::hypot(way.x, way.y), line.width};
  const Pose along{.x = line.from.x,
                   .y = line.from.y,
                   .rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi};
  const Matrix stripToTarget = toTarget * along.matrix();
  const Point stretch = stretchOf(stripToTarget);
  const auto image = std::make_shared<const Image>(
      wholePixels(strip.width * stretch.x), wholePixels(strip.height * stretch.y), line.colour);
  return {image, stripToTarget * stretchedOver(*image, strip)};
}

}  // namespace nightlatch
