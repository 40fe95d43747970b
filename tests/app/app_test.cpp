// The executable itself: a real window, real input, the real clock and real files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/screen.h"
#include "escape_frame/game_base.h"
#include "games/all_games.h"
#include "launcher/app.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_device.h"
#include "platform/services/headless_device.h"
#include "platform/services/network.h"
#include "platform/store/memory_disk.h"

namespace nightlatch {
namespace {

void ignore(const std::string&) {}

constexpr int kGamesPerPage = 5;
constexpr int kMostInstructionPages = 4;

/// The same app without a window, given the same taps. It tells where things are and how each page
/// looks, so that the test knows nothing of the art.
class Twin {
 public:
  void launch() {
    platform_.emplace(device_, disk_, assets_, ignore);
    ads_ = &startApp(*platform_, allGames(), buildSettings());
    settle();
  }

  void close() { platform_->deactivate(); }

  int frameOf(const std::string& path) { return (*ads_)[path].frame(); }

  /// The hosted game shows one of its views, past its start page and instructions.
  bool inPlay() {
    auto* game = dynamic_cast<GameBase*>(ads_->currentSWF);
    return game != nullptr && game->navigation().isView(game->frame());
  }

  /// In the window's pixels. `path` leads from the launcher.
  Rect placeOf(const std::string& path) {
    const Rect& viewport = platform_->stage.viewport();
    const Matrix toWindow{.a = kScreenWidth / viewport.width, .d = kScreenHeight / viewport.height};
    return snapped(toWindow.apply((*ads_)[path].stageBounds()));
  }

  void tap(const std::string& path) {
    const Point point = (*ads_)[path].stageBounds().centre();
    platform_->stage.pointer().press(point);
    platform_->stage.pointer().release(point);
    settle();
  }

  const Image& picture() {
    renderer_.draw(platform_->stage);
    return renderer_.frame();
  }

 private:
  /// Longer than the splash, the loader or any flight.
  void settle() { platform_->stage.advanceBy(10s); }

  HeadlessDevice device_;
  MemoryDisk disk_;
  Assets assets_{NIGHTLATCH_BAKED_DIR};
  Renderer renderer_{NIGHTLATCH_BAKED_DIR};
  std::optional<Platform> platform_;
  Ads* ads_ = nullptr;
};

class App : public testing::Test {
 protected:
  void SetUp() override {
    if (networkActive(SdlDevice(ignore)) != true) {
      GTEST_SKIP()
          << "this machine has no active network interface, without which the app lets nobody play";
    }
    remove_all(folder_);
    create_directories(folder_ / "data");
    screen.emplace(folder_);
  }

  void TearDown() override {
    if (HasFailure() && screen) {
      screen->shot().save(folder_ / "shown.png");
      std::cout << "The screen's last picture and the app's data are in " << folder_ << '\n';
    } else {
      screen.reset();
      remove_all(folder_);
    }
  }

  void launch() {
    app_ = screen->start({"XDG_DATA_HOME=" + (folder_ / "data").string(), "SDL_VIDEODRIVER=x11",
                          "SDL_AUDIODRIVER=dummy",
                          "LSAN_OPTIONS=suppressions=" NIGHTLATCH_KNOWN_LEAKS, NIGHTLATCH_APP});
    twin.launch();
    awaitPage("the title page");
  }

  void close() {
    twin.close();
    app_->askToEnd();
    EXPECT_TRUE(app_->succeeds());
    const Image blank(kScreenWidth, kScreenHeight, 0);
    waitUntil("the window to go",
              [&] { return likeness(screen->shot(), blank, blank.area()) == 1; });
  }

  /// Returns where, in the window.
  Point tap(const std::string& path) {
    const Point pixel = twin.placeOf(path).centre();
    screen->tap(pixel);
    twin.tap(path);
    return pixel;
  }

  bool shows(const Image& picture, const Rect& part, double share = 1) {
    if (!app_->running()) throw std::runtime_error("the app has ended");
    return likeness(screen->shot(), picture, part) >= share;
  }

  /// All but a little, since the twin's countdown runs ahead.
  bool showsPage(const Image& page) { return shows(page, page.area(), 0.99); }

  void awaitPage(const std::string& what) {
    waitUntil(what, [this] { return showsPage(twin.picture()); });
  }

  void reachSelectPage() {
    launch();
    tap("play_btn");
    awaitPage("the second page");
    tap("next_btns");
    awaitPage("the select page");
  }

  /// From the select page, which shows five games a page.
  void openGame(int game) {
    const int page = (game - 1) / kGamesPerPage + 1;
    if (twin.frameOf("lmc") != page) {
      tap(page == 1 ? "lmc.n2" : "lmc.n1");
      awaitPage("the select page's other half");
    }
    tap(numbered("lmc.m", game));
    awaitPage("the game's start page");
  }

  void reachGame1() {
    reachSelectPage();
    openGame(1);
  }

  /// A game takes no input for its first moment, and nothing shows when that is over: so, like a
  /// player, the test taps again if nothing comes of it.
  void leaveStartPageBy(const std::string& path) {
    const Image page = screen->shot();
    const Point pixel = tap(path);
    waitUntil("the start page to go", [&] {
      if (happensWithin(2s, [&] { return !showsPage(page); })) return true;
      screen->tap(pixel);
      return false;
    });
  }

  /// In the file of Game 1.
  bool saved(const std::string& flag) const {
    std::ifstream file(folder_ / "data/nightlatch/Pindle.json");
    return file && nlohmann::json::parse(file).value(flag, false);
  }

  Twin twin;
  std::optional<Screen> screen;

 private:
  std::filesystem::path folder_ = testing::TempDir() + numbered("nightlatch-app-", getpid());
  std::unique_ptr<Process> app_;
};

TEST_F(App, AnItemIsStillHeldAfterClosingAndResuming) {
  reachGame1();
  leaveStartPageBy("red.Game1.play_btn");
  awaitPage("the instructions");
  tap("red.Game1.next_btns");
  awaitPage("the first room");
  const Image emptyHanded = screen->shot();
  EXPECT_FALSE(saved("stone_taken"));

  tap("red.Game1.view.hub.stone");
  const Rect slot = twin.placeOf("red.Game1.pannals.window.content.md1");
  waitUntil("the stone to be saved", [this] { return saved("stone_taken"); });
  waitUntil("the stone to land in the bar", [&] { return shows(twin.picture(), slot); });
  const Image holding = screen->shot();
  ASSERT_LT(likeness(holding, emptyHanded, slot), 0.8);
  close();

  reachGame1();
  leaveStartPageBy("red.Game1.loadbtn");
  waitUntil("the stone to be in the bar again", [&] { return shows(holding, slot); });
  close();
  EXPECT_TRUE(saved("stone_taken"));
}

TEST_F(App, PlaysIntoEveryGameOnTheSelectPageAndComesHome) {
  reachSelectPage();
  const GameTable games = allGames();
  for (int game = 1; game <= kGameCount; ++game) {
    if (!games[game]) continue;
    SCOPED_TRACE(numbered("Game ", game));
    const std::string hosted = numbered("red.Game", game) + ".";
    openGame(game);
    leaveStartPageBy(hosted + "play_btn");
    for (int page = 1; page <= kMostInstructionPages && !twin.inPlay(); ++page) {
      awaitPage(numbered("instructions page ", page));
      tap(hosted + "next_btns");
    }
    ASSERT_TRUE(twin.inPlay()) << "the instructions never end";
    awaitPage("the first room");
    tap(hosted + "hm_btn");
    awaitPage("the question whether to leave");
    tap("HomeMc.hmeyes_Btn");
    awaitPage("the select page");
  }
  close();
}

}  // namespace
}  // namespace nightlatch
