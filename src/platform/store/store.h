#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <random>
#include <string>

#include "platform/services/log.h"
#include "platform/store/disk.h"

namespace nightlatch {

using Json = nlohmann::json;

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
  /// Removes every key, lastingly.
  void clear();
  /// Keeps the file under another name, for whoever may want to repair it, and starts empty. The
  /// newest few such files are kept.
  void setAside(const std::string& reason);

  static constexpr int kDamagedKept = 5;

 private:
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

  Disk& disk_;
  Log log_;
  std::string name_;
  Outcome outcome_;
  std::unique_ptr<Json> values_;
  bool rejected_ = false;  ///< the file has yet to be set aside, and until then must not be touched
  std::optional<std::string> unreadable_;  ///< why the file could not be read
  std::mt19937_64 drafts_;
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

  Saving saving() const;
  /// Called whenever `saving()` changes.
  std::function<void()> savingChanged;

 private:
  Disk& disk_;
  Log log_;
  std::map<std::string, Store> stores_;
  bool failing_ = false;
};

}  // namespace nightlatch
