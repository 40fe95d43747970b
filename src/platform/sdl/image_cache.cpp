#include "platform/sdl/image_cache.h"

#include <algorithm>

namespace nightlatch {

std::shared_ptr<const Image> ImageCache::get(const std::string& key, const std::string& source,
                                             const std::function<Image()>& make) {
  if (use(key)) return entries_.front().image;
  auto image = std::make_shared<const Image>(make());
  const std::size_t size = image->bytes();
  while (bytes() + size > capacity_ && dropFarthest(0)) continue;
  // What is shown goes too if it must, as it would never fit otherwise.
  while (bytes_ + size > capacity_ && dropFarthest(-1)) continue;
  insert({key, source, image, frame_});
  return image;
}

bool ImageCache::use(const std::string& key) {
  const auto known = index_.find(key);
  if (known == index_.end()) return false;
  entries_.splice(entries_.begin(), entries_, known->second);
  Entry& entry = entries_.front();
  if (entry.frame == 0) entry.distance = std::min(entry.distance, kShownBefore);
  entry.frame = frame_;
  return true;
}

void ImageCache::setDistances(std::unordered_map<std::string, int> distances) {
  distances_ = std::move(distances);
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
  return entry.frame == frame_ ? 0 : entry.distance;
}

bool ImageCache::reserve(std::size_t bytes, int distance) {
  std::size_t freeable = 0;
  for (const Entry& entry : entries_) {
    if (distanceOf(entry) > distance) freeable += entry.image->bytes();
  }
  if (this->bytes() + bytes > capacity_ + freeable) return false;
  while (this->bytes() + bytes > capacity_ && dropFarthest(distance)) continue;
  reserved_ += bytes;
  peakBytes_ = std::max(peakBytes_, this->bytes());
  return true;
}

void ImageCache::reserveForShown(std::size_t bytes) {
  while (this->bytes() + bytes > capacity_ && dropFarthest(0)) continue;
  reserved_ += bytes;
  peakBytes_ = std::max(peakBytes_, this->bytes());
}

bool ImageCache::add(const std::string& key, const std::string& source, Image image,
                     std::size_t reserved) {
  release(reserved);
  const int distance = distanceOf(source);
  if (distance == kUnwanted || holds(key)) return false;
  auto kept = std::make_shared<const Image>(std::move(image));
  if (!reserve(kept->bytes(), distance)) return false;
  release(kept->bytes());
  insert({key, source, std::move(kept)});
  return true;
}

void ImageCache::insert(Entry entry) {
  entry.distance = distanceWhenHidden(entry);
  bytes_ += entry.image->bytes();
  peakBytes_ = std::max(peakBytes_, bytes());
  entries_.push_front(std::move(entry));
  index_.emplace(entries_.front().key, entries_.begin());
}

bool ImageCache::dropFarthest(int beyond) {
  auto farthest = entries_.end();
  int farthestDistance = beyond;
  // From the back, so that of equals the one used longest ago goes.
  for (auto entry = entries_.end(); entry != entries_.begin();) {
    --entry;
    if (const int distance = distanceOf(*entry); distance > farthestDistance) {
      farthest = entry;
      farthestDistance = distance;
    }
  }
  if (farthest == entries_.end()) return false;
  bytes_ -= farthest->image->bytes();
  index_.erase(farthest->key);
  entries_.erase(farthest);
  return true;
}

}  // namespace nightlatch
