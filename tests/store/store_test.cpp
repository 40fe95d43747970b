/*
 * Tests how saves reach the disk and what is left when that fails. A store reads its file when
 * opened, keeps writes in memory, and puts them on the disk with a flush, by way of a draft that
 * is renamed. Most tests open a second store on the same disk, as the next run of the app would,
 * and look at what it finds. Disks in memory fail or wait on command, the later tests use a real
 * folder, and two of the tests save on a background thread.
 */
#include "platform/store/store.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/store/folder_disk.h"
#include "platform/store/memory_disk.h"

namespace nightlatch {
namespace {

/// Fails the steps that it is told to. A failed write leaves half a file, as a full disk does.
class FailingDisk : public MemoryDisk {
 public:
  std::optional<std::string> read(const std::string& file, std::size_t limit) override {
    // A file that does not exist is still read as missing: only one that is there can fail.
    if (file == unreadable && files.contains(file)) fail();
    return MemoryDisk::read(file, limit);
  }
  void create(const std::string& file, std::string_view contents) override {
    // Half the contents go in first, so a failing step, or a look from `midway`, finds an
    // unfinished file. The rest lands only after both.
    MemoryDisk::create(file, contents.substr(0, contents.size() / 2));
    step();
    if (midway) midway(file);
    files[file] = contents;
  }
  void rename(const std::string& from, const std::string& to) override {
    // Refused before the step is counted, so a refusal does not use up the countdown.
    if (to == refusesToSetAside) fail();
    step();
    MemoryDisk::rename(from, to);
  }

  // Each create and each rename is one step. 0 fails the next step, 1 the one after it, and a
  // negative number none.
  int stepsUntilFailure = -1;
  /// Half-way through writing a file.
  std::function<void(const std::string&)> midway;
  std::string unreadable;
  /// A name that no file can be renamed to.
  std::string refusesToSetAside;

 private:
  static void fail() { throw std::system_error(make_error_code(std::errc::io_error)); }
  void step() {
    // The count goes on below zero after a failure, so one setting fails one step and later steps
    // pass until it is set again.
    if (stepsUntilFailure-- == 0) fail();
  }
};

class StoreTest : public testing::Test {
 protected:
  // Each call is a fresh reading of the same disk. The callback collects how each save went, true
  // if it lasted.
  Store open() {
    return Store(disk, log, "game", [this](bool lasted) { outcomes.push_back(lasted); });
  }

  /// The names on the disk but for the store's own and its damaged copies.
  std::vector<std::string> strayFiles() const {
    // What this finds is mostly drafts that a save should have renamed or removed.
    std::vector<std::string> stray;
    for (const auto& [name, contents] : disk.files) {
      if (name != "game.json" && !name.starts_with("game.json.damaged-")) stray.push_back(name);
    }
    return stray;
  }

  FailingDisk disk;
  std::vector<std::string> lines;
  std::vector<bool> outcomes;
  Log log = [this](const std::string& line) { lines.push_back(line); };
};

TEST_F(StoreTest, OnlyWhatWasFlushedLasts) {
  {
    Store store = open();
    store.write("score", 7);
    ASSERT_TRUE(store.flush());
    // Neither this nor the key is flushed, and closing the store does not save them, so the next
    // one finds only the 7.
    store.write("score", 14);
    store.write("key", true);
  }
  Store store = open();
  ASSERT_EQ(store.size(), 1u);
  EXPECT_EQ(*store.read("score"), 7);
  EXPECT_EQ(store.read("key"), nullptr);

  store.clear();
  EXPECT_EQ(store.size(), 0u);
  // Clearing reaches the disk without a flush: a newly opened store is empty too.
  EXPECT_EQ(open().size(), 0u);
  EXPECT_TRUE(lines.empty());
}

TEST_F(StoreTest, AFlushFailedAtAnyStepLeavesThePreviousContents) {
  Store store = open();
  store.write("score", 7);
  store.flush();
  store.write("score", 14);

  std::size_t failures = 0;
  // Fails the first step of a flush, then the second, and so on, until a flush gets through all
  // its steps. After each failure a fresh store must still find 7, with no draft left over.
  for (disk.stepsUntilFailure = 0; !store.flush();
       disk.stepsUntilFailure = static_cast<int>(++failures)) {
    EXPECT_EQ(*open().read("score"), 7) << "step " << failures;
    EXPECT_THAT(strayFiles(), testing::IsEmpty()) << "step " << failures;
  }
  // At least two, for the writing of the draft and its renaming. With fewer, the loop would not
  // have tried both.
  EXPECT_GE(failures, 2u);
  EXPECT_EQ(lines.size(), failures);
  EXPECT_EQ(*open().read("score"), 14);
}

TEST_F(StoreTest, EveryWriteHasADraftOfItsOwn) {
  // A second copy of the app saves the same game while the first is half-way through writing.
  Store first = open();
  Store second = open();
  first.write("score", 7);
  second.write("score", 14);
  std::vector<std::string> drafts;
  disk.midway = [&](const std::string& draft) {
    drafts.push_back(draft);
    // Only the first draft sets off the other save. The second save calls this function as well,
    // and without the check it would flush again from inside itself.
    if (drafts.size() == 1) {
      EXPECT_TRUE(second.flush());
    }
  };
  EXPECT_TRUE(first.flush());
  ASSERT_EQ(drafts.size(), 2u);
  EXPECT_NE(drafts[0], drafts[1]);
  // The second save finished inside the first, so the first is renamed last and its 7 stays.
  EXPECT_EQ(*open().read("score"), 7);
  EXPECT_THAT(strayFiles(), testing::IsEmpty());
}

TEST_F(StoreTest, TheNewestDamagedFilesAreKept) {
  // An empty file, one cut short, bytes that are not text, a list in place of an object, and a
  // number too large for a double. The last two are well-formed JSON, but too long and too deeply
  // nested to be accepted.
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
    // Puts a good file in place of the damaged one, which must by then be kept under a number.
    EXPECT_TRUE(store.flush());
  }
  // The newest is the first.
  const std::size_t count = std::size(damaged);
  for (int number = 1; number <= Store::kDamagedKept; ++number) {
    // With seven files, number 1 is the last of them, damaged[6], and number 2 is damaged[5].
    // EXPECT_EQ would print both texts on a mismatch, and some run to megabytes.
    EXPECT_TRUE(disk.files["game.json.damaged-" + std::to_string(number)] ==
                damaged[count - number])
        << number;
  }
  EXPECT_FALSE(disk.files.contains("game.json.damaged-" + std::to_string(Store::kDamagedKept + 1)));
}

TEST_F(StoreTest, APileOfDamagedFilesNeverStopsASave) {
  // Far more copies than are kept, so a save that looked for a free number or moved them all would
  // show here.
  for (int number = 1; number <= 1000; ++number) {
    disk.files["game.json.damaged-" + std::to_string(number)] = "old";
  }
  disk.files["game.json"] = "damaged";
  Store store = open();
  store.write("score", 7);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(disk.files["game.json.damaged-1"], "damaged");
  EXPECT_EQ(*open().read("score"), 7);

  // Not even one that will not make way.
  disk.files["game.json"] = "damaged again";
  disk.refusesToSetAside = "game.json.damaged-1";
  Store again = open();
  again.write("score", 14);
  EXPECT_TRUE(again.flush());
  // With number 1 refused, the damaged file goes to number 2, and the save still goes ahead.
  EXPECT_EQ(disk.files["game.json.damaged-2"], "damaged again");
  EXPECT_EQ(*open().read("score"), 14);
}

TEST_F(StoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  const std::string precious = R"({"score": 700})";
  disk.files["game.json"] = precious;
  // Unlike a damaged file, this one may be perfectly good, so it must be neither replaced, nor
  // removed, nor moved to another name.
  disk.unreadable = "game.json";

  Store store = open();
  EXPECT_EQ(store.size(), 0u);
  store.setAside("a check failed");
  store.clear();
  store.write("score", 0);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(disk.files, (std::map<std::string, std::string>{{"game.json", precious}}));
  // Of the calls above, two count as saves that failed. Writing a value touches only memory and
  // reports nothing.
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false}));
  EXPECT_EQ(lines.size(), 4u);

  // The disk mends, and the next run finds it all.
  disk.unreadable.clear();
  EXPECT_EQ(*open().read("score"), 700);
}

TEST_F(StoreTest, TellsWhetherTheLastSaveLasted) {
  Stores stores(disk, log);
  int changes = 0;
  stores.savingChanged = [&] { ++changes; };
  Store& store = stores.open("game");
  EXPECT_EQ(stores.saving(), Stores::Saving::Lasting);

  disk.stepsUntilFailure = 0;
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(stores.saving(), Stores::Saving::Failing);
  // Set again because the failure before it used the countdown up.
  disk.stepsUntilFailure = 0;
  EXPECT_FALSE(stores.open("other").flush());
  // The second failure changes nothing, so there is no second call. One later success, from either
  // store, is enough to bring the state back to lasting.
  EXPECT_EQ(changes, 1);

  EXPECT_TRUE(store.flush());
  EXPECT_EQ(stores.saving(), Stores::Saving::Lasting);
  EXPECT_EQ(changes, 2);
}

/// Holds each write at its start until it is let through, and counts the files created.
class GatedDisk : public FailingDisk {
 public:
  void create(const std::string& file, std::string_view contents) override {
    {
      // The lock covers only the wait at the gate. It is released before the write itself, so the
      // test can open the gate or look for a writer meanwhile.
      std::unique_lock lock(mutex_);
      ++waiting_;
      changed_.notify_all();
      // Passes are counted, so one given before the writer arrives is not lost.
      changed_.wait(lock, [this] { return passes_ > 0; });
      --passes_;
      --waiting_;
      ++created;
    }
    FailingDisk::create(file, contents);
  }

  /// Lets `count` more writes through.
  void pass(int count) {
    const std::scoped_lock lock(mutex_);
    passes_ += count;
    // Writers and awaitWriter() wait on the same condition, so all must be woken: a single wake-up
    // could go to the wrong one.
    changed_.notify_all();
  }
  /// Until a write waits at the gate.
  void awaitWriter() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_ > 0; });
  }

  // Counts the writes let through, even those that then fail. Tests read it without the lock, so
  // only once no write can be under way, as after clear().
  int created = 0;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int passes_ = 0;
  int waiting_ = 0;
};

TEST(StoreWriterTest, ASaveInTheBackgroundReturnsAtOnceAndOnlyTheNewestWaits) {
  GatedDisk disk;
  std::vector<std::string> lines;
  {
    Stores stores(disk, [&](const std::string& line) { lines.push_back(line); });
    stores.writeInBackground();
    Store& store = stores.open("game");
    for (const int score : {1, 2, 3, 4}) {
      store.write("score", score);
      store.flushSoon();  // the first is held at the gate; each later one replaces the one waiting
      // Makes sure that the writer has taken up score 1. Otherwise 2 could replace it while it
      // waited, and only one file would be created.
      if (score == 1) disk.awaitWriter();
    }
    EXPECT_FALSE(disk.files.contains("game.json")) << "nothing has landed yet";

    // One pass for score 1 and one for score 4. Scores 2 and 3 were replaced while they waited and
    // never reach the disk.
    disk.pass(2);
    store.write("score", 5);
    store.clear();  // waits for the saves before it, which must not land after it
    EXPECT_EQ(disk.created, 2) << "the first, and the newest of those that waited";
    EXPECT_FALSE(disk.files.contains("game.json"));

    store.write("score", 6);
    store.flushSoon();
    // Needed before the block ends: the stores wait for their last save, which would stay at the
    // gate for ever.
    disk.pass(1);
  }  // the stores land what waits before they go
  EXPECT_EQ(*Store(disk, {}, "game").read("score"), 6);
  EXPECT_TRUE(lines.empty());
}

TEST(StoreWriterTest, HowABackgroundSaveWentIsHeardOnTheAppsThread) {
  GatedDisk disk;
  Stores stores(disk, [](const std::string&) {});
  stores.writeInBackground();
  int changes = 0;
  stores.savingChanged = [&] { ++changes; };
  Store& store = stores.open("game");

  disk.full = true;
  // One pass for the background save and one for the direct flush. They fail alike, so the state
  // changes once.
  disk.pass(2);
  store.flushSoon();
  store.flush();  // which waits for it: both fail
  EXPECT_EQ(stores.saving(), Stores::Saving::Failing);
  EXPECT_EQ(changes, 1);

  disk.full = false;
  disk.pass(1);
  store.flushSoon();
  // Waits for the file itself, for about five seconds at most, since asking the stores would
  // already deliver the outcome.
  for (int tries = 0; tries < 5000 && !disk.files.contains("game.json"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(disk.files.contains("game.json"));
  EXPECT_EQ(stores.saving(), Stores::Saving::Failing) << "until the app's thread asks";
  stores.hearBackgroundWrites();
  EXPECT_EQ(stores.saving(), Stores::Saving::Lasting);
  EXPECT_EQ(changes, 2);
}

class FolderTest : public StoreTest {
 protected:
  FolderTest() {
    scratch_ = testing::TempDir() + "nightlatch-XXXXXX";
    // mkdtemp writes the real name over the six X's, so it needs the string's own buffer.
    EXPECT_NE(mkdtemp(scratch_.data()), nullptr);
  }
  ~FolderTest() override { std::filesystem::remove_all(scratch_); }

  // Not created by the fixture, so a disk must cope with a folder that does not exist yet.
  const std::filesystem::path folder() const { return std::filesystem::path(scratch_) / "saves"; }

 private:
  std::string scratch_;
};

TEST_F(FolderTest, LivesInARealFolder) {
  FolderDisk real(folder());

  Store store(real, log, "game");
  store.write("text", std::string(50'000, 'x'));
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(lines.empty());
  // Creating never replaces a file that is there, which is why a save has to go through a draft
  // and a rename.
  EXPECT_THROW(real.create("game.json", "mine"), std::system_error);

  // A folder that stands where the draft would: one of them is as good as another.
  std::filesystem::create_directory(folder() / "game.json.tmp");
  store.write("text", "short");
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(*Store(real, log, "game").read("text"), "short");
  store.clear();
  EXPECT_FALSE(exists(folder() / "game.json"));

  // One in place of the file cannot be read, and is not moved either.
  std::filesystem::create_directory(folder() / "game.json");
  Store blocked(real, log, "game");
  EXPECT_EQ(blocked.size(), 0u);
  // A folder of that name counts as a file that cannot be read, so the save is refused.
  EXPECT_FALSE(blocked.flush());
  EXPECT_TRUE(is_directory(folder() / "game.json"));
  EXPECT_FALSE(exists(folder() / "game.json.damaged-1"));
}

TEST_F(FolderTest, OnlyOneCopyOfTheAppOwnsTheFolder) {
  std::filesystem::create_directories(folder());
  std::ofstream(folder() / "game.json.tmp-0123456789abcdef") << "half of a sa";
  {
    FolderDisk first(folder());
    ASSERT_TRUE(first.claim());
    // A draft found when the folder is claimed was left by a copy that is gone, so the claim
    // removes it.
    EXPECT_FALSE(exists(folder() / "game.json.tmp-0123456789abcdef"));
    Store(first, log, "game").write("score", 7);

    FolderDisk second(folder());
    // This one appears while the first disk holds the folder. The second fails to claim it and
    // must leave the draft alone, as the owner may still be writing it.
    std::ofstream(folder() / "game.json.tmp-fedcba9876543210") << "being writ";
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(exists(folder() / "game.json.tmp-fedcba9876543210"));
  }
  FolderDisk later(folder());
  // The claim ends with the disk that held it, so the folder is free after the block.
  EXPECT_TRUE(later.claim());
}

TEST_F(FolderTest, ACopyThatOpensAsAnotherClosesWaitsForItsSaves) {
  auto closing = std::make_unique<FolderDisk>(folder());
  ASSERT_TRUE(closing->claim());
  FolderDisk impatient(folder());
  // Gives up after its 100 ms, as the other disk still holds the folder. Both are in one process,
  // so a claim must keep out more than other processes.
  EXPECT_FALSE(impatient.claim(std::chrono::milliseconds(100)));

  std::thread closes([this, &closing] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Store saved(*closing, log, "game");
    saved.write("score", 7);
    EXPECT_TRUE(saved.flush());
    // Lets go of the folder only after the save, so whoever gets it next finds the 7.
    closing.reset();
  });
  FolderDisk opening(folder());
  EXPECT_TRUE(opening.claim(std::chrono::seconds(5)));
  closes.join();
  EXPECT_EQ(*Store(opening, log, "game").read("score"), 7) << "it reads what the other saved last";
}

TEST_F(FolderTest, ASecondCopyReadsTheSavesAndWritesNothing) {
  auto owner = std::make_unique<FolderDisk>(folder());
  ASSERT_TRUE(owner->claim());
  {
    Store saved(*owner, log, "game");
    saved.write("score", 7);
    ASSERT_TRUE(saved.flush());
  }
  // A damaged file, which an owner would set aside. The second copy must leave it where it is.
  std::ofstream(folder() / "odd.json") << "[";

  auto other = std::make_unique<FolderDisk>(folder());
  ASSERT_FALSE(other->claim());
  UnsavedDisk unsaved(std::move(other));
  Stores stores(unsaved, log);
  EXPECT_EQ(stores.saving(), Stores::Saving::Elsewhere);
  Store& store = stores.open("game");
  EXPECT_EQ(*store.read("score"), 7);
  store.write("score", 14);
  // Succeeds although nothing reaches the folder: this copy sees its own 14 from then on, while
  // the owner's file keeps the 7.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(*stores.open("game").read("score"), 14);
  EXPECT_EQ(stores.open("odd").size(), 0u);
  EXPECT_TRUE(stores.open("odd").flush());

  EXPECT_EQ(*Store(*owner, log, "game").read("score"), 7);
  EXPECT_TRUE(exists(folder() / "odd.json"));
  EXPECT_FALSE(exists(folder() / "odd.json.damaged-1"));
}

}  // namespace
}  // namespace nightlatch
