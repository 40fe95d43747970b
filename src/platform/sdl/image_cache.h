#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/sdl/image.h"

namespace nightlatch {

/// Keeps decoded images up to a number of bytes. Each is made from a source, such as the file of a
/// picture, that lies some way from being shown: 0 for what the last frame used. When the cache is
/// full, the farthest images go first, and of those the ones used longest ago. Beyond all that is
/// foreseen come images that were shown once, and last those that never were.
///
/// An image made ahead may be kept compact too, or only so: then it is unpacked when it is next
/// shown. Of what is foreseen, a decoded image that is also kept compact goes before any image goes
/// whole, since it comes back at once.
class ImageCache {
 public:
  static constexpr int kShownBefore = std::numeric_limits<int>::max() - 1;
  static constexpr int kUnwanted = std::numeric_limits<int>::max();

  explicit ImageCache(std::size_t capacity) : capacity_(capacity) {}

  /// The image kept under `key`, or else the one that `make` gives. Either counts as shown until
  /// the next frame. `make` may use the cache.
  std::shared_ptr<const Image> get(const std::string& key, const std::string& source,
                                   const std::function<Image()>& make);
  /// In either form.
  bool holds(const std::string& key) const { return index_.contains(key); }
  /// Decoded, ready to paint.
  bool holdsDecoded(const std::string& key) const;
  /// Compact, so that it need never be decoded again while it is kept.
  bool holdsCompact(const std::string& key) const;
  /// The decoded image kept under `key`, if any.
  std::shared_ptr<const Image> decodedOf(const std::string& key) const;
  /// Counts the image kept under `key` as shown, as `get` would. False if there is none.
  bool use(const std::string& key);

  /// What is used from now on is shown; what the last frame used no longer is.
  void newFrame() { ++frame_; }
  /// Of every source that is not shown; any other is unwanted.
  void setDistances(std::unordered_map<std::string, int> distances);
  int distanceOf(const std::string& source) const;

  /// Makes room for an image that is still to come from a source at `distance`, by dropping only
  /// farther ones. False, and nothing dropped, if there would still not be room.
  bool reserve(std::size_t bytes, int distance);
  /// Makes room for images that the frame shows and that must be decoded now, by dropping any
  /// that it does not show, and counts them until they are released. Beyond the cap if need be.
  void reserveForShown(std::size_t bytes);
  /// Gives back room that was reserved.
  void release(std::size_t bytes) { reserved_ -= bytes; }
  /// Keeps an image that was made ahead of need, in room reserved for it. False if its source is
  /// no longer wanted, or there is no room for it after all.
  bool add(const std::string& key, const std::string& source, Image image, std::size_t reserved);
  /// Keeps the compact form of an image made ahead, in room reserved for it, and the decoded form
  /// beside it where that displaces nothing but farther decoded images. False if it kept neither.
  bool add(const std::string& key, const std::string& source, std::optional<Image> image,
           CompactImage compact, std::size_t reserved);
  /// Keeps the compact form of an image that it holds decoded. False if there is no room for it.
  bool addCompact(const std::string& key, CompactImage compact);

  std::size_t capacity() const { return capacity_; }
  /// Kept and reserved.
  std::size_t bytes() const { return bytes_ + reserved_; }
  /// The most that it has ever held and reserved.
  std::size_t peakBytes() const { return peakBytes_; }

 private:
  struct Entry {
    std::string key;
    std::string source;
    /// Either or both.
    std::shared_ptr<const Image> image;
    std::shared_ptr<const CompactImage> compact;
    /// The frame that used it last; 0 if none has.
    unsigned frame = 0;
    /// Of its source, while it is not shown.
    int distance = kUnwanted;
  };

  int distanceOf(const Entry& entry) const;
  int distanceWhenHidden(const Entry& entry) const;
  static std::size_t bytesOf(const Entry& entry);
  /// Frees the room of the farthest entry that lies beyond `distance`: its decoded image where it
  /// is also kept compact, else the whole of it. False if nothing lies beyond.
  bool dropFarthest(int beyond);
  /// Makes room for `bytes` more from what lies beyond `distance`: entries that nothing foresees,
  /// and decoded images that are also kept compact. False, and nothing freed, if that would not be
  /// enough.
  bool shedFor(std::size_t bytes, int beyond);
  /// Unpacks the image of a compact entry.
  void unpack(Entry& entry);
  void insert(Entry entry);

  std::size_t capacity_;
  std::size_t bytes_ = 0;
  std::size_t reserved_ = 0;
  std::size_t peakBytes_ = 0;
  unsigned frame_ = 1;
  std::unordered_map<std::string, int> distances_;
  /// Used last, first.
  std::list<Entry> entries_;
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace nightlatch
