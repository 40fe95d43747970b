/*
 * Keeps images within a memory budget, each entry with a decoded copy, a compact one or both.
 * Entries stand in a list, the last used or added in front, and an index leads from key to place.
 * Distance decides what goes first: 0 for what the current frame shows, more for what is wanted
 * later, and ranks of their own for what was shown before and what nothing wants. Work under way
 * books its bytes with reserve(), and add() releases them. Showing is never refused for want of
 * room, but adding ahead of time may be.
 */
#include "platform/sdl/image_cache.h"

#include <algorithm>

namespace nightlatch {

std::size_t ImageCache::bytesOf(const Entry& entry) {
  return (entry.image ? entry.image->bytes() : 0) + (entry.compact ? entry.compact->bytes() : 0);
}

bool ImageCache::holdsDecoded(const std::string& key) const {
  const auto known = index_.find(key);
  return known != index_.end() && known->second->image != nullptr;
}

bool ImageCache::holdsCompact(const std::string& key) const {
  const auto known = index_.find(key);
  return known != index_.end() && known->second->compact != nullptr;
}

// Leaves the order and the frame alone, so looking does not count as use. Null if the key is
// unknown or only a compact copy is held.
std::shared_ptr<const Image> ImageCache::decodedOf(const std::string& key) const {
  const auto known = index_.find(key);
  return known == index_.end() ? nullptr : known->second->image;
}

// Called after use(), which marks the entry as shown in this frame. That puts it at distance 0, so
// making room cannot drop the very entry being unpacked.
void ImageCache::unpack(Entry& entry) {
  while (bytes() + entry.compact->unpackedBytes() > capacity_ && dropFarthest(0)) continue;
  entry.image = std::make_shared<const Image>(entry.compact->unpacked());
  bytes_ += entry.image->bytes();
  peakBytes_ = std::max(peakBytes_, bytes());
}

std::shared_ptr<const Image> ImageCache::get(const std::string& key, const std::string& source,
                                             const std::function<Image()>& make) {
  if (use(key)) {
    Entry& entry = entries_.front();
    if (!entry.image) unpack(entry);
    return entry.image;
  }
  auto image = std::make_shared<const Image>(make());
  // Room is made only now, so if make() throws, nothing has been dropped. A dropped image lives on
  // while a caller shares it, but no longer counts here.
  const std::size_t size = image->bytes();
  while (bytes() + size > capacity_ && dropFarthest(0)) continue;
  // What is shown goes too if it must, as it would never fit otherwise.
  while (bytes_ + size > capacity_ && dropFarthest(-1)) continue;
  insert({key, source, image, nullptr, frame_});
  return image;
}

bool ImageCache::use(const std::string& key) {
  const auto known = index_.find(key);
  if (known == index_.end()) return false;
  // Splicing moves the entry without copying it, so the iterators in the index stay valid.
  entries_.splice(entries_.begin(), entries_, known->second);
  Entry& entry = entries_.front();
  // Frame 0 means not shown yet. From now on the entry ranks at least as shown before, even if
  // nothing wanted it.
  if (entry.frame == 0) entry.distance = std::min(entry.distance, kShownBefore);
  entry.frame = frame_;
  return true;
}

void ImageCache::setDistances(std::unordered_map<std::string, int> distances) {
  distances_ = std::move(distances);
  // Entries carry their distance with them, so each must be worked out again whenever the map
  // changes.
  for (Entry& entry : entries_) entry.distance = distanceWhenHidden(entry);
}

int ImageCache::distanceOf(const std::string& source) const {
  const auto found = distances_.find(source);
  return found == distances_.end() ? kUnwanted : found->second;
}

int ImageCache::distanceWhenHidden(const Entry& entry) const {
  const int distance = distanceOf(entry.source);
  return distance == kUnwanted && entry.frame != 0 ? kShownBefore : distance;
}

int ImageCache::distanceOf(const Entry& entry) const {
  // What the current frame shows is at 0 whatever its stored distance, which counts again once the
  // frame moves on.
  return entry.frame == frame_ ? 0 : entry.distance;
}

bool ImageCache::reserve(std::size_t bytes, int distance) {
  // Counted before anything is dropped, so that a refusal costs nothing. With a capacity of 100,
  // 90 in use and 30 asked for, entries farther than `distance` must add up to at least 20.
  std::size_t freeable = 0;
  for (const Entry& entry : entries_) {
    if (distanceOf(entry) > distance) freeable += bytesOf(entry);
  }
  if (this->bytes() + bytes > capacity_ + freeable) return false;
  while (this->bytes() + bytes > capacity_ && dropFarthest(distance)) continue;
  reserved_ += bytes;
  peakBytes_ = std::max(peakBytes_, this->bytes());
  return true;
}

// Unlike reserve() this cannot refuse: if dropping everything not shown is not enough, the total
// goes above the capacity.
void ImageCache::reserveForShown(std::size_t bytes) {
  while (this->bytes() + bytes > capacity_ && dropFarthest(0)) continue;
  reserved_ += bytes;
  peakBytes_ = std::max(peakBytes_, this->bytes());
}

bool ImageCache::add(const std::string& key, const std::string& source, Image image,
                     std::size_t reserved) {
  // Comes first, so that the image does not compete with its own reservation, and so that a
  // refusal gives the bytes back as well.
  release(reserved);
  const int distance = distanceOf(source);
  if (distance == kUnwanted || holds(key)) return false;
  auto kept = std::make_shared<const Image>(std::move(image));
  if (!reserve(kept->bytes(), distance)) return false;
  // The reservation only served to make room; insert() counts the same bytes again.
  release(kept->bytes());
  insert({key, source, std::move(kept)});
  return true;
}

bool ImageCache::add(const std::string& key, const std::string& source, std::optional<Image> image,
                     CompactImage compact, std::size_t reserved) {
  release(reserved);
  const int distance = distanceOf(source);
  if (distance == kUnwanted || holds(key)) return false;
  auto kept = std::make_shared<const CompactImage>(std::move(compact));
  if (!reserve(kept->bytes(), distance)) return false;
  release(kept->bytes());
  Entry entry{key, source, nullptr, std::move(kept)};
  // The compact copy alone decides whether the entry is kept. The decoded one is an extra, let go
  // if there is no room for it.
  if (image && shedFor(image->bytes(), distance)) {
    entry.image = std::make_shared<const Image>(std::move(*image));
  }
  insert(std::move(entry));
  return true;
}

bool ImageCache::addCompact(const std::string& key, CompactImage compact) {
  const auto known = index_.find(key);
  if (known == index_.end() || known->second->compact) return false;
  auto kept = std::make_shared<const CompactImage>(std::move(compact));
  // Reserving at the entry's own distance drops only what is farther, never the entry itself, so
  // `known` stays valid.
  if (!reserve(kept->bytes(), distanceOf(*known->second))) return false;
  release(kept->bytes());
  known->second->compact = std::move(kept);
  bytes_ += known->second->compact->bytes();
  peakBytes_ = std::max(peakBytes_, bytes());
  return true;
}

bool ImageCache::shedFor(std::size_t bytes, int beyond) {
  // The smaller of the two is taken away because the total may exceed the capacity, and an
  // unsigned difference would wrap round.
  std::size_t room = capacity_ - std::min(capacity_, this->bytes());
  for (const Entry& entry : entries_) {
    if (room >= bytes) break;
    const int distance = distanceOf(entry);
    if (distance <= beyond) continue;
    // What nothing foresees may go whole. Of a foreseen entry only the decoded copy counts, and
    // only if a compact one remains, so no foreseen picture is lost for this.
    if (distance >= kShownBefore) {
      room += bytesOf(entry);
    } else if (entry.image && entry.compact) {
      room += entry.image->bytes();
    }
  }
  if (room < bytes) return false;
  // Which frees what nothing foresees before any decoded copy, and those before anything else.
  while (this->bytes() + bytes > capacity_ && dropFarthest(beyond)) continue;
  return true;
}

void ImageCache::insert(Entry entry) {
  entry.distance = distanceWhenHidden(entry);
  bytes_ += bytesOf(entry);
  peakBytes_ = std::max(peakBytes_, bytes());
  entries_.push_front(std::move(entry));
  index_.emplace(entries_.front().key, entries_.begin());
}

// Frees one thing a call, so callers loop until there is room or it returns false, when nothing
// lies farther than `beyond`. At -1 even what is shown may go. Take foreseen entries at 1 and 3
// with both copies, and one at 5 with only a compact copy: with `beyond` 0, the decoded copy at 3
// goes first, then the one at 1, and only then the whole entry at 5.
bool ImageCache::dropFarthest(int beyond) {
  auto farthest = entries_.end();
  auto farthestShed = entries_.end();
  int farthestDistance = beyond;
  int farthestShedDistance = beyond;
  // From the back, so that of equals the one used longest ago goes.
  for (auto entry = entries_.end(); entry != entries_.begin();) {
    --entry;
    const int distance = distanceOf(*entry);
    if (distance > farthestDistance) {
      farthest = entry;
      farthestDistance = distance;
    }
    if (entry->image && entry->compact && distance > farthestShedDistance) {
      farthestShed = entry;
      farthestShedDistance = distance;
    }
  }
  // What nothing foresees goes whole before anything foreseen is unpacked.
  const bool foreseen = farthest == entries_.end() || farthestDistance < kShownBefore;
  if (farthestShed != entries_.end() && foreseen) {
    bytes_ -= farthestShed->image->bytes();
    farthestShed->image.reset();
    return true;
  }
  if (farthest == entries_.end()) return false;
  bytes_ -= bytesOf(*farthest);
  // Before the entry is erased, as the key is part of it.
  index_.erase(farthest->key);
  entries_.erase(farthest);
  return true;
}

}  // namespace nightlatch
