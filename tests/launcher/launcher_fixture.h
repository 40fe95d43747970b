#pragma once

#include <gtest/gtest.h>

#include "launcher/app.h"
#include "launcher/fake_game.h"
#include "platform/services/headless_device.h"
#include "platform/store/memory_disk.h"

namespace nightlatch {

/// The launcher on its real art, played through the pointer. Game 3 is missing from its table.
class LauncherTest : public testing::Test {
 public:
  /// Ends any earlier run, and starts another on the same disk.
  void launch() {
    GameTable games;
    for (int number = 1; number <= kGameCount; ++number) {
      games[number] = [this, number](GameHost host) {
        return std::make_unique<FakeGame>(std::move(host), fakeArt, number);
      };
    }
    games[3] = nullptr;
    device.stopAllSounds();
    device.linkFailures.clear();  // they would reach the run that has ended
    platform.emplace(device, *saves, assets, [this](const auto& line) { log.push_back(line); });
    ads = &startApp(*platform, games, settings);
  }

  void reachSelectPage() {
    launch();
    wait(3100ms);
    tap("play_btn");
    tap("next_btns");
  }

  void choose(int number) {
    if (ads->find(numbered("lmc.m", number)) == nullptr) tap(number > 5 ? "lmc.n1" : "lmc.n2");
    tap(numbered("lmc.m", number));
    waitForLoader();
  }

  void beginPlay() {
    tap(game()["play_btn"]);
    tap(game()["next_btns"]);
  }

  void reachPlay(int number = 1) {
    reachSelectPage();
    choose(number);
    beginPlay();
  }

  void goHome() {
    tap(game()["hm_btn"]);
    tap("HomeMc.hmeyes_Btn");
  }

  /// The sound panel slides.
  void tapAndSettle(Clip& clip) {
    tap(clip);
    wait(20ms);
  }

  void setOnline(bool online) {
    device.setOnline(online);
    platform->changeNetwork();
    wait(10ms);
  }

  void tap(const std::string& path) { tap((*ads)[path]); }
  /// Throws if the tap would land on something else.
  void tap(Clip& clip) {
    const Clip* target = pointer().targetAt(clip.stageBounds().centre());
    if (target == nullptr || !clip.holds(*target)) {
      throw std::runtime_error(clip.path() + " cannot be reached");
    }
    tapOver(clip);
  }
  /// Taps where the clip is, whatever is there.
  void tapOver(Clip& clip) {
    const Point point = clip.stageBounds().centre();
    pointer().press(point);
    pointer().release(point);
  }

  void wait(Duration duration) { platform->stage.advanceBy(duration); }
  void waitForLoader() { wait(3300ms); }
  int pointsOver(Duration duration) {
    const int before = game().score;
    wait(duration);
    return game().score - before;
  }

  GameContract& game() {
    if (ads->currentSWF == nullptr) throw std::runtime_error("no game is hosted");
    return *ads->currentSWF;
  }
  Clip& root() { return platform->stage.root(); }
  Pointer& pointer() { return platform->stage.pointer(); }
  bool shows(const std::string& path) { return (*ads)[path].visible(); }
  long logged(const std::string& text) const {
    return std::ranges::count_if(log, [&](const auto& line) { return line.starts_with(text); });
  }
  /// -1 if game 1 has no save.
  int savedScore() {
    Store store(disk, platform->log, "game1");
    return store.size() > 0 ? store.read("score")->get<int>() : -1;
  }

  Settings settings;
  HeadlessDevice device;
  MemoryDisk disk;
  /// Where the app saves.
  Disk* saves = &disk;
  Assets assets{NIGHTLATCH_BAKED_DIR};
  FakeArt fakeArt;
  std::vector<std::string> log;
  std::optional<Platform> platform;
  Ads* ads = nullptr;
};

}  // namespace nightlatch
