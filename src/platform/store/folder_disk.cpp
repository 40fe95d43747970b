/*
 * Carries out a store's file steps with POSIX calls and waits until the results are lasting. Files
 * are opened through File, which repeats interrupted calls, turns failures into exceptions and
 * closes its descriptor at the end of its scope. The lock of claim is apart from this: its
 * descriptor stays open until the disk is destroyed, because closing it gives up the folder.
 */
#include "platform/store/folder_disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

namespace nightlatch {
namespace {

/// An open file. Every failure is a std::system_error that names it.
class File {
 public:
  File(std::filesystem::path path, int flags) : path_(std::move(path)) {
    // If this throws, the destructor does not run, so there is no descriptor of -1 to close.
    descriptor_ = checked([&] { return ::open(path_.c_str(), flags | O_CLOEXEC, 0644); });
  }
  // A copy would close the same descriptor a second time.
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { ::close(descriptor_); }

  std::string read(std::size_t limit) const {
    std::string contents;
    std::array<char, 16384> block;
    while (contents.size() < limit) {
      // A limit of 20000 asks for 16384 bytes and then for 3616. A read may bring fewer than
      // asked, so only a count of 0 means the end of the file.
      const std::size_t wanted = std::min(block.size(), limit - contents.size());
      const auto count = checked([&] { return ::read(descriptor_, block.data(), wanted); });
      if (count == 0) break;
      contents.append(block.data(), static_cast<std::size_t>(count));
    }
    return contents;
  }

  void write(std::string_view rest) const {
    while (!rest.empty()) {
      // A write may take only part of the data; the loop goes on with the rest.
      const auto count = checked([&] { return ::write(descriptor_, rest.data(), rest.size()); });
      rest.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void sync() const {
    checked([&] { return ::fsync(descriptor_); });
  }

 private:
  /// A signal may interrupt any call: the very signal that asks the app to save and end.
  template <typename Call>
  std::invoke_result_t<Call> checked(Call call) const {
    for (;;) {
      const auto result = call();
      if (result >= 0) return result;
      if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path_.string());
    }
  }

  std::filesystem::path path_;
  int descriptor_ = -1;
};

}  // namespace

FolderDisk::~FolderDisk() {
  if (lock_ >= 0) ::close(lock_);
}

std::optional<std::string> FolderDisk::read(const std::string& file, std::size_t limit) {
  // The link itself is looked at, not its target: a link that leads nowhere fails on opening
  // instead of passing for a missing file. O_NONBLOCK keeps the opening of a named pipe from
  // waiting for a writer.
  if (!std::filesystem::exists(std::filesystem::symlink_status(folder_ / file))) return {};
  return File(folder_ / file, O_RDONLY | O_NONBLOCK).read(limit);
}

void FolderDisk::create(const std::string& file, std::string_view contents) {
  std::filesystem::create_directories(folder_);
  // O_EXCL makes a taken name fail with EEXIST, which callers recognise as std::errc::file_exists.
  const File output(folder_ / file, O_WRONLY | O_CREAT | O_EXCL);
  output.write(contents);
  output.sync();
}

void FolderDisk::rename(const std::string& from, const std::string& to) {
  std::filesystem::rename(folder_ / from, folder_ / to);
  syncFolder();
}

void FolderDisk::remove(const std::string& file) {
  if (std::filesystem::remove(folder_ / file)) syncFolder();
}

bool FolderDisk::claim(std::chrono::milliseconds patience) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  lock_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) return true;
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  while (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) break;  // a lock that cannot be had at all is no one's
    // The deadline is checked after a failed try, so even a patience of 0 tries once.
    if (std::chrono::steady_clock::now() >= giveUp) {
      ::close(std::exchange(lock_, -1));
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // Each draft has a name of its own, so only a copy that died while writing leaves one.
  for (auto entry = std::filesystem::directory_iterator(folder_, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    // This must follow the locking, since until then a draft may belong to a copy that is still
    // running.
    if (entry->path().filename().string().find(".json.tmp") != std::string::npos) {
      std::error_code ignored;
      std::filesystem::remove(entry->path(), ignored);
    }
  }
  return true;
}

void FolderDisk::syncFolder() const { File(folder_, O_RDONLY | O_DIRECTORY).sync(); }

}  // namespace nightlatch
