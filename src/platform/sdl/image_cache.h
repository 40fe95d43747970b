#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/sdl/image.h"

namespace nightlatch {

/// Keeps the images used last, up to a number of bytes.
class ImageCache {
 public:
  explicit ImageCache(std::size_t capacity) : capacity_(capacity) {}

  /// The image kept under `key`, or else the one that `make` gives. `make` may use the cache.
  std::shared_ptr<const Image> get(const std::string& key, const std::function<Image()>& make);
  bool holds(const std::string& key) const { return index_.contains(key); }
  /// The most that it has ever held.
  std::size_t peakBytes() const { return peakBytes_; }

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<const Image> image;
  };

  void dropOldest();

  std::size_t capacity_;
  std::size_t bytes_ = 0;
  std::size_t peakBytes_ = 0;
  /// Used last, first.
  std::list<Entry> entries_;
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace nightlatch
