/*
 * Keeps named sets of JSON values in memory and lands each as one whole file. A save writes a
 * draft under a fresh name and renames it over the real file, so a failed write leaves the old
 * contents in place. Saves run on the calling thread, or on the StoreWriter's, which gets finished
 * text and never touches the values. As the disk serves one thread at a time, direct saves and
 * clears first wait for that store's background writes. Outcomes of background writes are queued
 * until hearLanded reports them on the thread that calls it.
 */
#include "platform/store/store.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace nightlatch {
namespace {

// Far beyond any save, and small enough that no file can exhaust memory or the stack.
constexpr std::size_t kMaxBytes = 1 << 20;
constexpr int kMaxDepth = 16;

Json parseStore(const std::string& text) {
  if (text.size() > kMaxBytes) throw std::runtime_error("it is too large");
  // The depth is checked during the parse, so deeply nested text is given up before its whole tree
  // is built.
  Json values = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::runtime_error("it is nested too deeply");
    return true;
  });
  if (!values.is_object()) throw std::runtime_error("it holds no keys and values");
  return values;
}

/// Whether the step succeeded. A failure of the disk is no error here.
bool succeeds(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

// Reading 0 bytes only asks whether the file is there. One that cannot be read counts as taken.
bool isFree(Disk& disk, const std::string& file) {
  try {
    return !disk.read(file, 0);
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

Store::Store(Disk& disk, Log log, std::string name, Outcome outcome)
    : disk_(disk),
      log_(std::move(log)),
      name_(std::move(name)),
      outcome_(std::move(outcome)),
      values_(std::make_unique<Json>(Json::object())),
      drafts_(std::random_device()()) {
  std::optional<std::string> text;
  try {
    // The extra byte tells a file that is too large from one that just fits: 1048576 bytes are
    // accepted, 1048577 are not.
    text = disk_.read(file(), kMaxBytes + 1);
  } catch (const std::system_error& error) {
    // Not its contents are at fault, but the disk: the file may well hold the player's progress.
    unreadable_ = error.what();
    log_("Store " + name_ + " cannot be read, and is left as it is: " + error.what());
    return;
  }
  try {
    if (text) *values_ = parseStore(*text);
  } catch (const std::exception& error) {
    setAside(error.what());
  }
}

Store::~Store() = default;

std::size_t Store::size() const { return values_->size(); }

// The pointer leads into the store's own values, so it must not be kept across clear.
const Json* Store::read(const std::string& key) const {
  const auto found = values_->find(key);
  return found == values_->end() ? nullptr : &*found;
}

void Store::write(const std::string& key, Json value) { (*values_)[key] = std::move(value); }

bool Store::flush() {
  // Otherwise an older text still waiting could land after this one and replace it.
  awaitWriter();
  const std::string contents = values_->dump(1) + '\n';
  const bool lasted = land(contents);
  hear(lasted);
  return lasted;
}

void Store::flushSoon() {
  if (writer_ == nullptr) {
    flush();
    return;
  }
  writer_->post(*this, values_->dump(1) + '\n');
}

// This may run on the writer's thread, so it does not report the outcome itself: flush and
// hearLanded do that.
bool Store::land(const std::string& contents) {
  return attempt(
      "saved",
      [&] {
        makeWay();
        const std::string draft = createDraft(contents);
        try {
          disk_.rename(draft, file());
        } catch (const std::system_error&) {
          // A failure to remove the draft is swallowed, so that the failed rename is what gets
          // reported.
          succeeds([&] { disk_.remove(draft); });
          throw;
        }
      },
      false);
}

void Store::awaitWriter() {
  if (writer_ == nullptr) return;
  writer_->await(*this);
  writer_->hearLanded();
}

std::string Store::createDraft(const std::string& contents) {
  for (int tries = 1;; ++tries) {
    const std::string draft = draftName();
    try {
      disk_.create(draft, contents);
      return draft;
    } catch (const std::system_error& error) {
      // A name that is taken belongs to another write; any other failure leaves a draft of ours.
      if (error.code() == std::errc::file_exists && tries < 3) continue;
      if (error.code() != std::errc::file_exists) succeeds([&] { disk_.remove(draft); });
      throw;
    }
  }
}

void Store::clear() {
  awaitWriter();
  values_->clear();
  attempt("cleared", [this] {
    // A damaged file is moved aside here rather than removed, and an unreadable one makes this
    // throw before the removal.
    makeWay();
    disk_.remove(file());
  });
}

void Store::setAside(const std::string& reason) {
  awaitWriter();
  log_("Store " + name_ + " cannot be used: " + reason);
  values_->clear();
  if (unreadable_) return;
  // This stays set if the move fails, so the next save or clear tries again before it touches the
  // file.
  rejected_ = true;
  attempt(
      "set aside", [this] { makeWay(); }, false);
}

void Store::makeWay() {
  if (unreadable_) throw std::runtime_error("its file could not be read, so it is kept as it was");
  if (!rejected_) return;
  if (isFree(disk_, file())) {
    rejected_ = false;
    return;
  }
  // The oldest kept gives way to the next; one that will not move is passed over.
  for (int number = kDamagedKept - 1; number >= 1; --number) {
    if (!isFree(disk_, damaged(number))) {
      succeeds([&] { disk_.rename(damaged(number), damaged(number + 1)); });
    }
  }
  // Failing that, it replaces an older one.
  for (int number = 1; !succeeds([&] { disk_.rename(file(), damaged(number)); });) {
    if (++number > kDamagedKept) throw std::runtime_error("no damaged copy makes way for it");
  }
  rejected_ = false;
  log_("Store " + name_ + " was set aside as " + damaged(1));
}

std::string Store::draftName() {
  constexpr std::size_t kDigits = 16;
  std::string digits(kDigits, '0');
  for (std::uint64_t bits = drafts_(); char& digit : digits) {
    // The lowest digit comes first: 26 gives "a1" followed by zeros.
    digit = "0123456789abcdef"[bits % 16];
    bits /= 16;
  }
  return file() + ".tmp-" + digits;
}

bool Store::attempt(const std::string& what, const std::function<void()>& steps, bool heard) {
  bool lasted = false;
  try {
    steps();
    lasted = true;
  } catch (const std::runtime_error& error) {
    log_("Store " + name_ + " could not be " + what + ": " + error.what());
  }
  if (heard && outcome_) outcome_(lasted);
  return lasted;
}

Store& Stores::open(const std::string& name) {
  const auto heard = [this](bool lasted) {
    // The flag is shared by all stores, and only a change is told: after a success, the outcomes
    // failed, failed, lasted call savingChanged at the first and the third.
    const bool failed = std::exchange(failing_, !lasted);
    if (failed != failing_ && savingChanged) savingChanged();
  };
  // A new store reads the disk, which only one thread may use at a time.
  if (writer_ && !stores_.contains(name)) writer_->awaitAll();
  // A name opened before gives back the same store, without reading the disk again.
  Store& store = stores_.try_emplace(name, disk_, log_, name, heard).first->second;
  store.writer_ = writer_.get();
  return store;
}

void Stores::writeInBackground() {
  if (!writer_) writer_ = std::make_unique<StoreWriter>();
  for (auto& [name, store] : stores_) store.writer_ = writer_.get();
}

void Stores::hearBackgroundWrites() {
  if (writer_) writer_->hearLanded();
}

StoreWriter::StoreWriter() : thread_([this](const std::stop_token& stop) { work(stop); }) {}

StoreWriter::~StoreWriter() {
  // The thread still lands what waits, through plain pointers, so the stores must live until the
  // join returns.
  thread_.request_stop();
  thread_.join();
}

void StoreWriter::post(Store& store, std::string contents) {
  {
    const std::scoped_lock lock(mutex_);
    // At most one text waits for each store. One that is already landing has left the queue, so a
    // newer text lines up behind it.
    const auto waiting = std::ranges::find(waiting_, &store, &Flush::store);
    if (waiting != waiting_.end()) {
      waiting->contents = std::move(contents);  // newer, and no less whole
    } else {
      waiting_.push_back({&store, std::move(contents)});
    }
  }
  changed_.notify_all();
}

// The caller must hold the mutex.
bool StoreWriter::busyWith(const Store& store) const {
  return landing_ == &store || std::ranges::find(waiting_, &store, &Flush::store) != waiting_.end();
}

void StoreWriter::await(const Store& store) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !busyWith(store); });
}

void StoreWriter::awaitAll() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return landing_ == nullptr && waiting_.empty(); });
}

void StoreWriter::hearLanded() {
  std::vector<Landed> landed;
  {
    const std::scoped_lock lock(mutex_);
    // The outcomes are taken out under the lock but told without it, so a listener may save again
    // without a deadlock.
    landed.swap(landed_);
  }
  for (const Landed& each : landed) each.store->hear(each.lasted);
}

void StoreWriter::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Asked to stop, it still lands all that waits.
    changed_.wait(lock, stop, [this] { return !waiting_.empty(); });
    if (waiting_.empty()) return;
    Flush flush = std::move(waiting_.front());
    waiting_.pop_front();
    // Set before the lock is released, so that a store never seems idle between leaving the queue
    // and landing.
    landing_ = flush.store;
    lock.unlock();
    const bool lasted = flush.store->land(flush.contents);
    lock.lock();
    landing_ = nullptr;
    // Recorded under the same lock that clears landing_, so whoever was waiting for the store
    // finds its outcome.
    landed_.push_back({flush.store, lasted});
    changed_.notify_all();
  }
}

Stores::Saving Stores::saving() const {
  // This comes first because writes to such a disk can succeed and still not last.
  if (disk_.ownedElsewhere()) return Saving::Elsewhere;
  return failing_ ? Saving::Failing : Saving::Lasting;
}

}  // namespace nightlatch
