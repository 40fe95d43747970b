#include "platform/store/store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/store/folder_disk.h"
#include "platform/store/memory_disk.h"

namespace nightlatch {
namespace {

/// Fails the steps that it is told to. A failed write leaves half a file, as a full disk does.
class FailingDisk : public MemoryDisk {
 public:
  std::optional<std::string> read(const std::string& file, std::size_t limit) override {
    if (file == unreadable && files.contains(file)) fail();
    return MemoryDisk::read(file, limit);
  }
  void write(const std::string& file, std::string_view contents) override {
    MemoryDisk::write(file, contents.substr(0, contents.size() / 2));
    step();
    MemoryDisk::write(file, contents);
  }
  void rename(const std::string& from, const std::string& to) override {
    if (to.find("damaged") != std::string::npos && refusesToSetAside) fail();
    step();
    MemoryDisk::rename(from, to);
  }

  int stepsUntilFailure = -1;
  std::string unreadable;
  bool refusesToSetAside = false;

 private:
  static void fail() { throw std::system_error(make_error_code(std::errc::io_error)); }
  void step() {
    if (stepsUntilFailure-- == 0) fail();
  }
};

class StoreTest : public testing::Test {
 protected:
  Store open() { return Store(disk, log, "game"); }

  FailingDisk disk;
  std::vector<std::string> lines;
  Log log = [this](const std::string& line) { lines.push_back(line); };
};

TEST_F(StoreTest, OnlyWhatWasFlushedLasts) {
  {
    Store store = open();
    store.write("score", 7);
    ASSERT_TRUE(store.flush());
    store.write("score", 14);
    store.write("key", true);
  }
  Store store = open();
  ASSERT_EQ(store.size(), 1u);
  EXPECT_EQ(*store.read("score"), 7);
  EXPECT_EQ(store.read("key"), nullptr);

  store.clear();
  EXPECT_EQ(store.size(), 0u);
  EXPECT_EQ(open().size(), 0u);
  EXPECT_TRUE(lines.empty());
}

TEST_F(StoreTest, AFlushFailedAtAnyStepLeavesThePreviousContents) {
  Store store = open();
  store.write("score", 7);
  store.flush();
  store.write("score", 14);

  std::size_t failures = 0;
  for (disk.stepsUntilFailure = 0; !store.flush();
       disk.stepsUntilFailure = static_cast<int>(++failures)) {
    EXPECT_EQ(*open().read("score"), 7) << "step " << failures;
  }
  EXPECT_GE(failures, 2u);
  EXPECT_EQ(lines.size(), failures);
  EXPECT_EQ(*open().read("score"), 14);
}

TEST_F(StoreTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
  const std::string damaged[] = {
      "",
      R"({"score": 7, "arr)",
      "\xff\xfe garbage",
      "[1, 2]",
      R"({"score": 1e999})",
      R"({"huge": ")" + std::string(4 << 20, 'x') + "\"}",
      R"({"deep": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
  };
  for (const std::string& contents : damaged) {
    disk.files["game.json"] = contents;
    lines.clear();
    Store store = open();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(lines.empty());
    EXPECT_TRUE(store.flush());
  }
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    EXPECT_TRUE(disk.files["game.json.damaged-" + std::to_string(i + 1)] == damaged[i]) << i;
  }
}

TEST_F(StoreTest, AnUnreadableFileIsUntouchedUntilItCanBeSetAside) {
  const std::string precious = R"({"score": 700})";
  disk.files["game.json"] = precious;
  disk.unreadable = "game.json";
  disk.refusesToSetAside = true;

  Store store = open();
  store.clear();
  store.write("score", 0);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(disk.files["game.json"], precious);

  disk.refusesToSetAside = false;
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(disk.files["game.json.damaged-1"], precious);
}

TEST_F(StoreTest, LivesInARealFolder) {
  std::string scratch = testing::TempDir() + "nightlatch-XXXXXX";
  ASSERT_NE(mkdtemp(scratch.data()), nullptr);
  const std::filesystem::path folder = std::filesystem::path(scratch) / "saves";
  FolderDisk real(folder);

  Store store(real, log, "game");
  store.write("text", std::string(50'000, 'x'));
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(lines.empty());

  std::filesystem::create_directory(folder / "game.json.tmp");
  store.write("text", "lost");
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(*Store(real, log, "game").read("text") == std::string(50'000, 'x'));
  store.clear();
  EXPECT_FALSE(exists(folder / "game.json"));

  std::filesystem::create_directory(folder / "game.json");
  EXPECT_EQ(Store(real, log, "game").size(), 0u);
  EXPECT_TRUE(exists(folder / "game.json.damaged-1"));
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace nightlatch
