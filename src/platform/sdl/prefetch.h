#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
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
/// them to a cache that only the app's thread touches. Room is reserved in the cache before a
/// picture is decoded, so that the cache's figures hold what is on its way too.
class Prefetch {
 public:
  /// Pictures are baked at `pixelsPerUnit` of the stage.
  Prefetch(ImageCache& cache, unsigned threads, double pixelsPerUnit);
  Prefetch(const Prefetch&) = delete;
  ~Prefetch();

  static std::string keyOf(const Picture& picture) { return picture.file.string() + "\n0"; }

  /// Replaces what is to be decoded, nearest first. What the cache holds is left out, and so is
  /// what it has no room for at its distance.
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
  /// Counts the pictures that it decoded.
  std::size_t decoded() const { return decoded_.load(); }

 private:
  struct Job {
    const Picture* picture;
    std::size_t reserved;
  };
  struct Done {
    Job job;
    /// None if the file cannot be decoded, which the frame that needs it will find out.
    std::optional<Image> image;
  };

  void work(const std::stop_token& stop);
  bool knows(const Picture* picture) const;

  ImageCache& cache_;
  double pixelsPerUnit_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> waiting_;
  std::vector<const Picture*> underWay_;
  std::vector<Done> done_;
  std::atomic<std::size_t> decoded_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace nightlatch
