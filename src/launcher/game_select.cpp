/*
 * Takes a tap on a cover through to a created game. m_load records the choice and sends `red2` to
 * its loading frame, whose handler runs the loader animation. Frames of that animation wait for
 * the app's return, offer an interstitial and finally move `red2` to its loaded frame, where
 * Hosting creates the game. The select page stays locked from the tap until reopen() is called
 * after the game's removal.
 */
#include "launcher/game_select.h"

#include "launcher/ads.h"

namespace nightlatch {
namespace {

constexpr int kGamesPerPage = 5;
constexpr double kDimmed = 0.35;

// Frames of `red2`.
constexpr int kIdle = 1;
constexpr int kLoaded = 3;
constexpr int kLoading = 4;

// Frames of `load_mc`.
constexpr int kWaitForReturn = 201;
constexpr int kShowInterstitial = 204;
constexpr int kLoaderEnd = 212;
constexpr Duration kLoaderPause = 1s;

}  // namespace

void GameSelect::setUp() {
  Clip& lmc = ads_["lmc"];
  lmc.stop();
  // Wiring happens in the frame handlers because each page has buttons of its own, which startFun
  // looks up by name.
  lmc.onFrame(1, [this, &lmc] {
    startFun(1, kGamesPerPage);
    lmc["n1"].arm(Gesture::Click, [this] { turnTo(2); });
  });
  lmc.onFrame(2, [this, &lmc] {
    startFun(kGamesPerPage + 1, kGameCount);
    lmc["n2"].arm(Gesture::Click, [this] { turnTo(1); });
  });

  Clip& red2 = ads_["red2"];
  red2.gotoAndStop(kIdle);
  red2.onFrame(kLoading, [this] { runLoader(); });
  red2.onFrame(kLoaded, [this] { ads_.hosting.LoadCompleteFun(); });
}

// Both ends are included. A game missing from the table gets a dimmed cover, its `soon` label and
// no click handler.
void GameSelect::startFun(int first, int last) {
  for (int number = first; number <= last; ++number) {
    Clip& button = ads_["lmc"][numbered("m", number)];
    if (ads_.nArr[number]) {
      button.arm(Gesture::Click, [this, number] { m_load(number); });
    } else {
      button.setAlpha(kDimmed);
      ads_["lmc"][numbered("soon", number)].show();
    }
  }
}

void GameSelect::turnTo(int page) {
  ads_.playSound("button");
  ads_["lmc"].gotoAndStop(page);
}

void GameSelect::m_load(int number) {
  Clip& lmc = ads_["lmc"];
  // Whole-number division gives the page: game 5 is on (5 - 1) / 5 + 1 = 1, game 6 on (6 - 1) / 5
  // + 1 = 2. The page turns even if the game turns out to be missing, in which case the page stays
  // unlocked.
  lmc.gotoAndStop((number - 1) / kGamesPerPage + 1);
  if (!ads_.nArr[number]) return;
  ads_.tmc = &lmc[numbered("m", number)];
  // Must be set before the loader starts, as both foreseeStartPage and Hosting::LoadCompleteFun
  // find the game by it.
  ads_.vars.ntmc = number;
  // The page stays under the loader and the game, where a stray tap could still reach it.
  lmc.setInputLocked(true);
  // Read while the loader plays, and not when it ends.
  ads_.platform.assets.preload(GameContract::libraryOf(number));
  SourceMovie();
}

void GameSelect::SourceMovie() { ads_["red2"].gotoAndStop(kLoading); }

void GameSelect::reopen() {
  ads_.tmc = nullptr;
  ads_["lmc"].setInputLocked(false);
}

void GameSelect::runLoader() {
  Clip& loader = ads_["red2.load_mc"];
  loader.stop();
  loader.after(kLoaderPause, [this, &loader] {
    foreseeStartPage();
    loader.gotoAndPlay(2);
  });
  loader.onFrame(kWaitForReturn, [this, &loader] {
    // Holds the animation here while the app is away, so that the interstitial and the new game
    // wait for the player. resumeLoading() lets it go on.
    if (ads_.timedeactive) loader.stop();
  });
  loader.onFrame(kShowInterstitial, [this] {
    // Skipping the advert does not stop the loader; it plays on to its end either way.
    if (!ads_.gameInterPause && !ads_.timedeactive) ads_.adverts.showPendingInterstitial();
  });
  loader.onFrame(kLoaderEnd, [this] { ads_["red2"].gotoAndStop(kLoaded); });
}

void GameSelect::foreseeStartPage() {
  try {
    const Library& art = ads_.platform.assets.library(GameContract::libraryOf(ads_.vars.ntmc));
    ads_.stage().foresee(ads_,
                         {{&art.symbol(GameContract::kTimeline), GameContract::kStartPage, 1}});
  } catch (const ArtError&) {
    // A game with art of its own reports it once it is made.
  }
}

void GameSelect::resumeLoading() {
  Clip* loader = ads_.find("red2.load_mc");
  // The frame test leaves alone a loader that is still in its opening pause, which would otherwise
  // start early.
  if (loader != nullptr && loader->frame() == kWaitForReturn) loader->play();
}

}  // namespace nightlatch
