#include "platform/sdl/prefetch.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace nightlatch {
namespace {

/// Behind the app's own thread, which draws the frames.
constexpr int kNiceness = 10;

}  // namespace

Prefetch::Prefetch(ImageCache& cache, unsigned threads, double pixelsPerUnit)
    : cache_(cache), pixelsPerUnit_(pixelsPerUnit) {
  for (unsigned i = 0; i < threads; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

Prefetch::~Prefetch() {
  for (std::jthread& thread : threads_) thread.request_stop();
  changed_.notify_all();
  threads_.clear();
  for (const Job& job : waiting_) cache_.release(job.reserved);
  for (const Done& done : done_) cache_.release(done.job.reserved);
}

void Prefetch::work(const std::stop_token& stop) {
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
  pthread_setname_np(pthread_self(), "readying ahead");
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    const Job job = waiting_.front();
    waiting_.pop_front();
    underWay_.push_back(job.picture);
    lock.unlock();
    std::optional<Image> image;
    try {
      image = Image::load(job.picture->file);
    } catch (const std::runtime_error&) {
    }
    lock.lock();
    std::erase(underWay_, job.picture);
    done_.push_back({job, std::move(image)});
    ++decoded_;
    changed_.notify_all();
  }
}

std::size_t Prefetch::bytesOf(const Picture& picture) const {
  const auto width = static_cast<std::size_t>(std::ceil(picture.bounds.width * pixelsPerUnit_));
  const auto height = static_cast<std::size_t>(std::ceil(picture.bounds.height * pixelsPerUnit_));
  // A baked picture without alpha is decoded packed, in rows of whole words.
  const bool packed = picture.opaque && picture.file.extension() == ".webp";
  const std::size_t row = packed ? (width * 3 + 3) / 4 * 4 : width * sizeof(std::uint32_t);
  return row * height;
}

bool Prefetch::knows(const Picture* picture) const {
  return std::ranges::count(underWay_, picture) > 0 ||
         std::ranges::any_of(done_,
                             [picture](const Done& done) { return done.job.picture == picture; });
}

void Prefetch::want(const std::vector<ForeseenPicture>& pictures) {
  adopt();
  const std::scoped_lock lock(mutex_);
  for (const Job& job : waiting_) cache_.release(job.reserved);
  waiting_.clear();
  for (const auto& [picture, distance] : pictures) {
    if (distance == 0 || cache_.holds(keyOf(*picture)) || knows(picture)) continue;
    // A smaller one may still find room where a larger did not.
    const std::size_t bytes = bytesOf(*picture);
    if (cache_.reserve(bytes, distance)) waiting_.push_back({picture, bytes});
  }
  changed_.notify_all();
}

void Prefetch::adopt() {
  std::vector<Done> done;
  {
    const std::scoped_lock lock(mutex_);
    done.swap(done_);
  }
  for (Done& finished : done) {
    if (!finished.image) {
      cache_.release(finished.job.reserved);
      continue;
    }
    const Picture& picture = *finished.job.picture;
    cache_.add(keyOf(picture), picture.file.string(), std::move(*finished.image),
               finished.job.reserved);
  }
}

void Prefetch::hurry(const std::vector<const Picture*>& pictures) {
  {
    std::unique_lock lock(mutex_);
    std::erase_if(waiting_, [&](const Job& job) {
      if (std::ranges::count(pictures, job.picture) == 0) return false;
      cache_.release(job.reserved);
      return true;
    });
    changed_.wait(lock, [&] {
      return std::ranges::none_of(pictures, [this](const Picture* picture) {
        return std::ranges::count(underWay_, picture) > 0;
      });
    });
  }
  adopt();
}

void Prefetch::finish() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && underWay_.empty(); });
  }
  adopt();
}

}  // namespace nightlatch
