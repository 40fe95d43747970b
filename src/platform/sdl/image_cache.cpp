#include "platform/sdl/image_cache.h"

#include <algorithm>

namespace nightlatch {

std::shared_ptr<const Image> ImageCache::get(const std::string& key,
                                             const std::function<Image()>& make) {
  if (const auto known = index_.find(key); known != index_.end()) {
    entries_.splice(entries_.begin(), entries_, known->second);
    return entries_.front().image;
  }
  const auto image = std::make_shared<const Image>(make());
  bytes_ += image->pixels().size_bytes();
  while (bytes_ > capacity_ && !entries_.empty()) dropOldest();
  peakBytes_ = std::max(peakBytes_, bytes_);
  entries_.push_front({key, image});
  index_.emplace(key, entries_.begin());
  return image;
}

void ImageCache::dropOldest() {
  bytes_ -= entries_.back().image->pixels().size_bytes();
  index_.erase(entries_.back().key);
  entries_.pop_back();
}

}  // namespace nightlatch
