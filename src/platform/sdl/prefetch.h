#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/foresight.h"
#include "platform/sdl/image_cache.h"

namespace nightlatch {

/// Decodes pictures ahead of need on threads of their own, which run behind the app's, and hands
/// them to a cache that only the app's thread touches, compact and, where there is room, decoded.
/// A picture takes room in the cache once it has come, where there is room at its distance. The
/// decoded pictures on their way have a room of their own, `decodingRoom` bytes, counted apart: a
/// thread waits for room before it decodes, and a decoded picture that finds none once it is
/// compact, or that a later one needs the room of before it is adopted, is kept compact only.
class Prefetch {
 public:
  /// Pictures are baked at `pixelsPerUnit` of the stage.
  Prefetch(ImageCache& cache, unsigned threads, double pixelsPerUnit, std::size_t decodingRoom);
  Prefetch(const Prefetch&) = delete;
  ~Prefetch();

  static std::string keyOf(const Picture& picture) { return picture.file.string() + "\n0"; }

  /// Replaces what is to be decoded, nearest first. What the cache holds compact is left out; what
  /// it holds only decoded is made compact.
  void want(const std::vector<ForeseenPicture>& pictures);
  /// Moves into the cache what has been decoded.
  void adopt();
  /// Of these, takes back those still waiting to be decoded, and waits for those under way. Then
  /// it adopts.
  void hurry(const std::vector<const Picture*>& pictures);
  /// Waits until nothing is waiting or under way, and adopts.
  void finish();
  /// Near enough: the cache counts what the picture truly takes once it comes.
  std::size_t bytesOf(const Picture& picture) const;
  /// A guess, on the safe side, at what it takes compact.
  std::size_t compactBytesOf(const Picture& picture) const { return bytesOf(picture) / 2; }
  /// Counts the pictures that it decoded.
  std::size_t decoded() const { return decoded_.load(); }
  /// The processor time that its threads have spent, all told.
  std::chrono::nanoseconds busy() const { return std::chrono::nanoseconds(busy_.load()); }
  /// The most that decoded pictures on their way have taken at once.
  std::size_t peakBytes() const;

 private:
  struct Job {
    const Picture* picture;
    std::size_t reserved;
    /// Of a picture that the cache holds decoded, and that is only to be made compact.
    std::shared_ptr<const Image> decoded;
  };
  struct Done {
    Job job;
    /// None if the file cannot be decoded, which the frame that needs it will find out; or where
    /// there was no room to keep it.
    std::optional<Image> image;
    std::optional<CompactImage> compact;
  };

  void work(const std::stop_token& stop);
  bool knows(const Picture* picture) const;
  /// Whether the next job may be decoded now, after dropping decoded pictures that are done if
  /// need be.
  bool makeRoomForNext();
  void countRoom();

  ImageCache& cache_;
  double pixelsPerUnit_;
  std::size_t decodingRoom_;
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> waiting_;
  std::vector<const Picture*> underWay_;
  std::vector<Done> done_;
  /// Decoded pictures under way, and done and kept.
  std::size_t bytesUnderWay_ = 0;
  std::size_t bytesDone_ = 0;
  std::size_t peakBytes_ = 0;
  std::atomic<std::size_t> decoded_ = 0;
  std::atomic<std::int64_t> busy_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace nightlatch
