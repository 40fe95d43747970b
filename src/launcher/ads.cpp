/*
 * Drives the launcher's timeline and ties its parts to the hosted game. Each page has a set-up
 * function, run when its frame is reached, that wires the buttons and wakes the parts needed
 * there. From "main" on, currentSWF decides what can be done: ListenerFun looks for the launcher's
 * buttons on the game's present page and passes their taps to the part in charge.
 */
#include "launcher/ads.h"

namespace nightlatch {
namespace {

constexpr int kSplash = 1;
constexpr int kTitlePage = 2;
constexpr int kSecondPage = 3;
constexpr int kSplashEnd = 375;
constexpr int kResumeAvailable = 1;  // the frame of a game's `loadbtn`

constexpr const char* kLibrary = "launcher";

}  // namespace

// The base class is built first, so it must use the parameter platformToUse. The art and the
// settings read the member platform, which therefore has to stay declared ahead of them.
Ads::Ads(Platform& platformToUse, GameTable games, Settings settingsToUse)
    : Clip(platformToUse.stage, platformToUse.assets.library(kLibrary).symbol("launcher")),
      platform(platformToUse),
      art(platform.assets.library(kLibrary)),
      settings(withDefaultLinks(std::move(settingsToUse), platform.assets.folder() / "pages")),
      nArr(std::move(games)) {
  onFrame(kSplash, [this] { setUpSplash(); });
  onFrame(kTitlePage, [this] { setUpTitlePage(); });
  onFrame(kSecondPage, [this] { setUpSecondPage(); });
  onFrame(kMain, [this] { setUpMain(); });
}

void Ads::setUpSplash() {
  // The launcher itself stands still here while the inner splash clip plays; that clip's frame 375
  // moves it on.
  stop();
  network.setUp();
  saveNotice.setUp();
  adverts.requestVideo();
  lifeCycle.setUp();

  Clip& splash = (*this)["splash"];
  splash.onFrame(1, [&splash] { splash.gotoAndPlay(2); });
  splash.onFrame(kSplashEnd, [this] { gotoAndStop(kTitlePage); });
}

void Ads::setUpTitlePage() {
  adverts.preloadInterstitialAd();
  (*this)["play_btn"].arm(Gesture::Press, [this] { gotoAndStop(kSecondPage); });
  (*this)["privacy_btn"].arm(Gesture::Press, [this] { platform.openLink(settings.privacyLink); });
  wireMoreAndRate();
}

void Ads::setUpSecondPage() {
  (*this)["next_btns"].arm(Gesture::Press, [this] {
    // Set before the move, so that whatever runs on "main" already finds it true.
    gametimeStart = true;
    gotoAndStop(kMain);
  });
  (*this)["menu_btn"].arm(Gesture::Click, [this] { (*this)["instructionPallete"].show(); });
  wireMoreAndRate();
}

void Ads::wireMoreAndRate() {
  (*this)["more_btn"].arm(Gesture::Click, [this] { morebtn_fun(); });
  rating.wire((*this)["rateBtn"], Gesture::Click);
}

void Ads::setUpMain() {
  select.setUp();
  hosting.setUp();
  soundPanel.setUp();
  offer.setUp();
  clocks.showCountdownDuringPlay();
  adverts.showSmartBanner();
  network.isConnectionOn();
}

bool Ads::showsFinalPage() const {
  return currentSWF != nullptr &&
         currentSWF->frame() == currentSWF->frameNumber(GameContract::kFinalPage);
}

void Ads::ListenerFun() {
  if (currentSWF == nullptr) return;
  GameContract& game = *currentSWF;
  // Under a key of the launcher's own, so that these add to the game's handlers.
  const auto wire = [&game](const char* name, Action handler, Gesture gesture = Gesture::Click) {
    // A button missing from the present page is skipped, so one list serves all the game's pages.
    if (Clip* button = game.find(name)) button->arm(gesture, std::move(handler), "launcher");
  };
  wire("more_btn", [this] { morebtn_fun(); });
  wire("mute_btn", [this] { soundPanel.muteFun(); });
  soundPanel.showButton();
  if (Clip* button = game.find("rateBtn")) rating.wire(*button, Gesture::Click);
  wire("hm_btn", [this] { hosting.nc_Fun(); });
  wire("next_btns", [this] { clocks.nxtpage(); });
  wire("walk_btn", [this] { offer.walk_fun(); });
  wire("nxtset", [this] { hosting.NextLev_fun(); });
  // The page is tested first, so loadbtn is looked up on the start page alone. It is wired only
  // while it stands on frame 1.
  if (game.frame() == GameContract::kStartPage && game["loadbtn"].frame() == kResumeAvailable) {
    wire("loadbtn", [this] { clocks.loadbtn_fun(); });
  }
  if (showsFinalPage()) {
    const Action playNow = [this] { ListenerFun(); };  // the game is back on its start page by then
    wire("again_btn", playNow, Gesture::Press);
  }
  clocks.showCountdownDuringPlay();
}

void Ads::interruptPlay() {
  stage().pointer().cancelDrag();
  clocks.stop();
}

void Ads::saveGame() {
  if (currentSWF != nullptr) currentSWF->saveFun();
}

void Ads::resumeMusic() {
  // Needs a hosted game: unlike saveGame, it reads currentSWF without a test for null.
  if (!currentSWF->bg_mut) currentSWF->BgonFun();
}

void Ads::playSound(std::string_view name) { platform.device.playEffect(art.sound(name)); }

}  // namespace nightlatch
