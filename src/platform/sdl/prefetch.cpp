/*
 * Worker threads turn queued pictures into decoded and compact images, while the app's thread
 * feeds the queue and collects the results. A job goes from `waiting_` to `underWay_` to `done_`,
 * and `adopt` then empties `done_` into the cache. One mutex guards these lists and the byte
 * counts; `changed_` wakes the workers when jobs or room come, and `hurry` and `finish` when a job
 * is done. The workers do not touch the cache themselves.
 */
#include "platform/sdl/prefetch.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

namespace nightlatch {
namespace {

/// Behind the app's own thread, which draws the frames.
constexpr int kNiceness = 10;

std::int64_t threadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

Prefetch::Prefetch(ImageCache& cache, unsigned threads, double pixelsPerUnit,
                   std::size_t decodingRoom)
    : cache_(cache), pixelsPerUnit_(pixelsPerUnit), decodingRoom_(decodingRoom) {
  for (unsigned i = 0; i < threads; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

Prefetch::~Prefetch() {
  for (std::jthread& thread : threads_) thread.request_stop();
  changed_.notify_all();
  // This joins the threads, so the lists below can be read without the lock.
  threads_.clear();
  for (const Job& job : waiting_) cache_.release(job.reserved);
  for (const Done& done : done_) cache_.release(done.job.reserved);
}

// Runs under the lock, with a job waiting. With 12 MB of room, 5 under way, 6 done and 4 to come,
// the sum of 15 is too much; dropping the done images leaves 9, and the job may start.
bool Prefetch::makeRoomForNext() {
  const Job& next = waiting_.front();
  const std::size_t bytes = next.decoded ? 0 : bytesOf(*next.picture);
  // What is done and waits to be adopted keeps only its compact form, the farthest first.
  for (auto done = done_.rbegin(); done != done_.rend(); ++done) {
    if (bytesUnderWay_ + bytesDone_ + bytes <= decodingRoom_) break;
    if (done->image) {
      bytesDone_ -= done->image->bytes();
      done->image.reset();
    }
  }
  // With nothing under way the job starts even if it is larger than the whole room, or it would
  // wait for ever.
  return bytesUnderWay_ == 0 || bytesUnderWay_ + bytesDone_ + bytes <= decodingRoom_;
}

void Prefetch::countRoom() { peakBytes_ = std::max(peakBytes_, bytesUnderWay_ + bytesDone_); }

std::size_t Prefetch::peakBytes() const {
  const std::scoped_lock lock(mutex_);
  return peakBytes_;
}

void Prefetch::work(const std::stop_token& stop) {
  // On Linux this sets the niceness of the one thread whose id is given, not of the whole process.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
  pthread_setname_np(pthread_self(), "readying ahead");
  std::unique_lock lock(mutex_);
  std::int64_t counted = threadTime();
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty() && makeRoomForNext(); })) {
    const Job job = waiting_.front();
    waiting_.pop_front();
    const std::size_t bytes = job.decoded ? 0 : bytesOf(*job.picture);
    underWay_.push_back(job.picture);
    bytesUnderWay_ += bytes;
    countRoom();
    lock.unlock();
    std::optional<Image> image;
    std::optional<CompactImage> compact;
    try {
      if (job.decoded) {
        compact.emplace(*job.decoded);
      } else {
        image = Image::load(job.picture->file);
        compact.emplace(*image);
      }
    } catch (const std::runtime_error&) {
    }
    const std::int64_t now = threadTime();
    // Counts from the last reading, so the processor time spent between jobs is included too.
    busy_ += now - std::exchange(counted, now);
    lock.lock();
    std::erase(underWay_, job.picture);
    bytesUnderWay_ -= bytes;
    // Kept decoded only while that leaves room for what is under way.
    if (image && bytesDone_ + bytesUnderWay_ + image->bytes() <= decodingRoom_) {
      bytesDone_ += image->bytes();
    } else {
      image.reset();
    }
    done_.push_back({job, std::move(image), std::move(compact)});
    if (!job.decoded) ++decoded_;
    changed_.notify_all();
  }
}

std::size_t Prefetch::bytesOf(const Picture& picture) const {
  const auto width = static_cast<std::size_t>(std::ceil(picture.bounds.width * pixelsPerUnit_));
  const auto height = static_cast<std::size_t>(std::ceil(picture.bounds.height * pixelsPerUnit_));
  // A baked picture without alpha is decoded packed, in rows of whole words.
  const bool packed = picture.opaque && picture.file.extension() == ".webp";
  // Rounds up to a multiple of 4: a width of 5 takes 15 bytes, and so a row of 16.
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
    const std::string key = keyOf(*picture);
    // A thread may have finished a picture since `adopt` ran, so `knows` looks in `done_` as well,
    // or it would be decoded twice.
    if (distance == 0 || cache_.holdsCompact(key) || knows(picture)) continue;
    if (const auto decoded = cache_.decodedOf(key)) {
      // The job shares the decoded image, which thus lives on even if the cache drops it
      // meanwhile.
      waiting_.push_back({picture, 0, decoded});
      continue;
    }
    // The room is taken once the picture has come, and what it truly takes is known.
    waiting_.push_back({picture, 0, nullptr});
  }
  changed_.notify_all();
}

void Prefetch::adopt() {
  std::vector<Done> done;
  {
    const std::scoped_lock lock(mutex_);
    // Taken out in one step, so that the threads can go on while the cache is filled.
    done.swap(done_);
    for (const Done& finished : done) bytesDone_ -= finished.image ? finished.image->bytes() : 0;
    changed_.notify_all();
  }
  for (Done& finished : done) {
    const Picture& picture = *finished.job.picture;
    const std::string key = keyOf(picture);
    // Nothing is kept of a picture that failed, so a later `want` may queue it again.
    if (!finished.compact) {
      cache_.release(finished.job.reserved);
    } else if (finished.job.decoded) {
      cache_.addCompact(key, std::move(*finished.compact));
    } else {
      cache_.add(key, picture.file.string(), std::move(finished.image),
                 std::move(*finished.compact), finished.job.reserved);
    }
  }
}

void Prefetch::hurry(const std::vector<const Picture*>& pictures) {
  {
    std::unique_lock lock(mutex_);
    // Taken off first, or a thread could start on one of them while this waits.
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
