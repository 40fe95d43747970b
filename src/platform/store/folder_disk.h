#pragma once

#include <filesystem>

#include "platform/store/disk.h"

namespace nightlatch {

/// A folder of the real file system. It is created by the first write.
class FolderDisk : public Disk {
 public:
  explicit FolderDisk(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read(const std::string& file, std::size_t limit) override;
  void write(const std::string& file, std::string_view contents) override;
  void rename(const std::string& from, const std::string& to) override;
  void remove(const std::string& file) override;

 private:
  /// A file's name lasts only once its folder has been synced too.
  void syncFolder() const;

  std::filesystem::path folder_;
};

}  // namespace nightlatch
