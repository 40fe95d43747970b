#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/log.h"
#include "platform/store/disk.h"

namespace nightlatch {

using Json = nlohmann::json;

class StoreWriter;

/// A key-value store that outlives the app: one JSON file.
class Store {
 public:
  /// Hears whether each flush or clear lasted.
  using Outcome = std::function<void(bool lasted)>;

  /// A file that was read whole but cannot be used as a store is set aside, and the store starts
  /// empty. One that cannot be read at all is left as it is, and never written over.
  Store(Disk& disk, Log log, std::string name, Outcome outcome = {});
  Store(Store&&) = delete;
  ~Store();

  std::size_t size() const;
  /// None for an absent key.
  const Json* read(const std::string& key) const;
  /// Lasting only once flushed.
  void write(const std::string& key, Json value);
  /// All or nothing. A failure is logged and leaves the previous lasting contents.
  bool flush();
  /// The same, but where the store has a writer of its own it lands there, and this returns at
  /// once: the contents as they are now, which take the place of any of its flushes that are still
  /// waiting. Whatever the store does next waits for them to land.
  void flushSoon();
  /// Removes every key, lastingly.
  void clear();
  /// Keeps the file under another name, for whoever may want to repair it, and starts empty. The
  /// newest few such files are kept.
  void setAside(const std::string& reason);

  static constexpr int kDamagedKept = 5;

 private:
  friend class StoreWriter;
  friend class Stores;

  std::string file() const { return name_ + ".json"; }
  std::string damaged(int number) const { return file() + ".damaged-" + std::to_string(number); }
  /// Moves a rejected file out of the way, as the newest damaged one. Throws if it cannot.
  void makeWay();
  /// A name for a draft that no other write, of this app or another, uses.
  std::string draftName();
  /// Writes the contents under a draft name of their own, which no one else can have opened.
  std::string createDraft(const std::string& contents);
  /// Runs steps on the disk; a failure is logged. `heard`: by the store's outcome.
  bool attempt(const std::string& what, const std::function<void()>& steps, bool heard = true);
  /// The steps of a flush, for contents taken before. Whether they lasted; nobody is told.
  bool land(const std::string& contents);
  /// Until no flush of the store waits on its writer, or is landing there.
  void awaitWriter();
  void hear(bool lasted) {
    if (outcome_) outcome_(lasted);
  }

  Disk& disk_;
  Log log_;
  std::string name_;
  Outcome outcome_;
  std::unique_ptr<Json> values_;
  bool rejected_ = false;  ///< the file has yet to be set aside, and until then must not be touched
  std::optional<std::string> unreadable_;  ///< why the file could not be read
  std::mt19937_64 drafts_;
  StoreWriter* writer_ = nullptr;
};

/// Lands flushes of stores on a thread of its own, one after another in the order asked, so that
/// the frame that saves does not wait for the disk. Each store's outcomes are heard on the app's
/// thread, when it asks.
class StoreWriter {
 public:
  StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;
  /// Lands everything that waits first.
  ~StoreWriter();

  void post(Store& store, std::string contents);
  /// Until nothing of the store waits or lands.
  void await(const Store& store);
  /// Until nothing at all waits or lands, so that the disk may be read.
  void awaitAll();
  /// Tells each store how its flushes that have landed since went.
  void hearLanded();

 private:
  struct Flush {
    Store* store;
    std::string contents;
  };
  struct Landed {
    Store* store;
    bool lasted;
  };

  void work(const std::stop_token& stop);
  bool busyWith(const Store& store) const;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Flush> waiting_;
  const Store* landing_ = nullptr;
  std::vector<Landed> landed_;
  std::jthread thread_;
};

/// The stores of the app. Each is read when it is first opened, and kept.
class Stores {
 public:
  /// Whether what the stores keep reaches lasting storage.
  enum class Saving {
    Lasting,    ///< the last save did, or there has been none
    Failing,    ///< the last save failed
    Elsewhere,  ///< another copy of the app owns the folder, so nothing here lasts
  };

  Stores(Disk& disk, Log log) : disk_(disk), log_(std::move(log)) {}

  Store& open(const std::string& name);
  /// From now on each store lands its `flushSoon` on a thread behind the app's.
  void writeInBackground();
  /// Hears how the flushes that landed there since went. The app's thread asks now and then.
  void hearBackgroundWrites();

  Saving saving() const;
  /// Called whenever `saving()` changes.
  std::function<void()> savingChanged;

 private:
  Disk& disk_;
  Log log_;
  std::map<std::string, Store> stores_;
  bool failing_ = false;
  /// Goes before the stores, once it has landed what they left it.
  std::unique_ptr<StoreWriter> writer_;
};

}  // namespace nightlatch
