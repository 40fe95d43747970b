#pragma once

#include <map>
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

  void write(const std::string& file, std::string_view contents) override {
    files[file] = contents;
  }

  void rename(const std::string& from, const std::string& to) override {
    auto moved = files.extract(from);
    if (!moved)
      throw std::system_error(make_error_code(std::errc::no_such_file_or_directory), from);
    files[to] = std::move(moved.mapped());
  }

  void remove(const std::string& file) override { files.erase(file); }

  std::map<std::string, std::string> files;  ///< contents by name
};

}  // namespace nightlatch
