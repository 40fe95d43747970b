#pragma once

#include <map>
#include <memory>
#include <system_error>

#include "platform/store/disk.h"

namespace nightlatch {

/// A folder held in memory: for tests, tools, and a machine with nowhere to save.
class MemoryDisk : public Disk {
 public:
  std::optional<std::string> read(const std::string& file, std::size_t limit) override {
    const auto found = files.find(file);
    if (found == files.end()) return {};
    return found->second.substr(0, limit);
  }

  void create(const std::string& file, std::string_view contents) override {
    if (full) throw std::system_error(make_error_code(std::errc::no_space_on_device), file);
    if (!files.try_emplace(file, contents).second) {
      throw std::system_error(make_error_code(std::errc::file_exists), file);
    }
  }

  void rename(const std::string& from, const std::string& to) override {
    auto moved = files.extract(from);
    if (!moved)
      throw std::system_error(make_error_code(std::errc::no_such_file_or_directory), from);
    files[to] = std::move(moved.mapped());
  }

  void remove(const std::string& file) override { files.erase(file); }

  std::map<std::string, std::string> files;  ///< contents by name
  bool full = false;                         ///< no file can be created, as on a full disk
};

/// The folder of another copy of the app, which owns it: read as it is, but never written. What
/// this copy writes is kept in memory, in front of it.
class UnsavedDisk : public Disk {
 public:
  explicit UnsavedDisk(std::unique_ptr<Disk> owned) : owned_(std::move(owned)) {}

  std::optional<std::string> read(const std::string& file, std::size_t limit) override {
    const auto written = written_.find(file);
    if (written == written_.end()) return owned_->read(file, limit);
    if (!written->second) return {};
    return written->second->substr(0, limit);
  }

  void create(const std::string& file, std::string_view contents) override {
    if (read(file, 0)) throw std::system_error(make_error_code(std::errc::file_exists), file);
    written_[file] = std::string(contents);
  }

  void rename(const std::string& from, const std::string& to) override {
    std::optional<std::string> contents = read(from, std::string::npos);
    if (!contents) {
      throw std::system_error(make_error_code(std::errc::no_such_file_or_directory), from);
    }
    written_[to] = std::move(contents);
    written_[from] = std::nullopt;
  }

  void remove(const std::string& file) override { written_[file] = std::nullopt; }

  bool ownedElsewhere() const override { return true; }

 private:
  std::unique_ptr<Disk> owned_;
  /// By name; none for a file removed.
  std::map<std::string, std::optional<std::string>> written_;
};

}  // namespace nightlatch
