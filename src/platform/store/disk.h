#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace nightlatch {

/// The files of one folder: the few steps that a store needs, each of which may fail.
/// A failure is a std::system_error. One thread at a time uses it, though not always the same.
class Disk {
 public:
  virtual ~Disk() = default;

  /// Up to `limit` bytes of the file; none if there is no such file.
  virtual std::optional<std::string> read(const std::string& file, std::size_t limit) = 0;
  /// Creates the file, which must not be there yet, and returns when its contents are lasting.
  /// A file of that name is a failure with std::errc::file_exists.
  virtual void create(const std::string& file, std::string_view contents) = 0;
  /// In one step, replacing `to`; returns when that is lasting.
  virtual void rename(const std::string& from, const std::string& to) = 0;
  /// A file that is not there is no failure.
  virtual void remove(const std::string& file) = 0;

  /// Another copy of the app owns the folder, so nothing written here lasts.
  virtual bool ownedElsewhere() const { return false; }
};

}  // namespace nightlatch
