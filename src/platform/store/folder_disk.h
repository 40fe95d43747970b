#pragma once

#include <chrono>
#include <filesystem>

#include "platform/store/disk.h"

namespace nightlatch {

/// A folder of the real file system. It is created by the first write.
class FolderDisk : public Disk {
 public:
  explicit FolderDisk(std::filesystem::path folder) : folder_(std::move(folder)) {}
  FolderDisk(const FolderDisk&) = delete;
  FolderDisk& operator=(const FolderDisk&) = delete;
  ~FolderDisk() override;

  std::optional<std::string> read(const std::string& file, std::size_t limit) override;
  void create(const std::string& file, std::string_view contents) override;
  void rename(const std::string& from, const std::string& to) override;
  void remove(const std::string& file) override;

  /// Takes the folder for this copy of the app, with an advisory lock that lasts as long as the
  /// disk, and removes the drafts that an earlier copy left when it was killed. False if another
  /// copy holds it for longer than `patience`: one that is closing lets go in a moment. A folder
  /// that cannot be created or locked is no one's, so it is taken.
  bool claim(std::chrono::milliseconds patience = std::chrono::milliseconds(0));

 private:
  /// A file's name lasts only once its folder has been synced too.
  void syncFolder() const;

  std::filesystem::path folder_;
  int lock_ = -1;
};

}  // namespace nightlatch
