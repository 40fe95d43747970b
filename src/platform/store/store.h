#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/services/log.h"
#include "platform/store/disk.h"

namespace nightlatch {

using Json = nlohmann::json;

/// A key-value store that outlives the app: one JSON file.
class Store {
 public:
  /// A file that cannot be read as a store is set aside, and the store starts empty.
  Store(Disk& disk, Log log, std::string name);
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
  /// Keeps the file under another name, for whoever may want to repair it, and starts empty.
  void setAside(const std::string& reason);

 private:
  std::string file() const { return name_ + ".json"; }
  /// Moves a rejected file out of the way, under a name not yet taken. Throws if it cannot.
  void makeWay();
  /// Runs steps on the disk; a failure is logged.
  bool attempt(const std::string& what, const std::function<void()>& steps);

  Disk& disk_;
  Log log_;
  std::string name_;
  std::unique_ptr<Json> values_;
  bool rejected_ = false;  ///< the file has yet to be set aside, and until then must not be touched
};

/// The stores of the app. Each is read when it is first opened, and kept.
class Stores {
 public:
  Stores(Disk& disk, Log log) : disk_(disk), log_(std::move(log)) {}

  Store& open(const std::string& name);

 private:
  Disk& disk_;
  Log log_;
  std::map<std::string, Store> stores_;
};

}  // namespace nightlatch
