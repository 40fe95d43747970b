/*
 * Reacts to network changes by blocking or releasing play. A loss first raises the flags that stop
 * seconds from counting, then a second look after a short delay decides whether `popUp` appears.
 */
#include "launcher/network_watch.h"

#include <utility>

#include "launcher/ads.h"
#include "platform/services/network.h"

namespace nightlatch {
namespace {

constexpr Duration kPopUpDelay = 10ms;

}  // namespace

void NetworkWatch::setUp() {
  ads_["popUp"].hide();
  ads_["popUp.okBtn"].arm(Gesture::Click, [this] {
    ads_.saveGame();
    ads_.platform.device.exit();
  });
  ads_.platform.listeners.networkChanged = [this] { isConnectionOn(); };
}

void NetworkWatch::isConnectionOn() {
  if (lookForNetwork()) {
    unblock();
  } else if (ads_.showsMain()) {
    ads_.vars.monVal = ads_.gameInterPause = true;
    ads_.after(kPopUpDelay, [this] { lookForNetwork() ? unblock() : block(); });
  }
}

bool NetworkWatch::lookForNetwork() {
  // If the device cannot tell, the last known state stands.
  ads_.hasWifi = networkActive(ads_.platform.device).value_or(ads_.hasWifi);
  return ads_.hasWifi;
}

void NetworkWatch::block() {
  ads_.interruptPlay();
  ads_.platform.device.stopAllSounds();
  ads_["popUp"].show();
}

void NetworkWatch::unblock() {
  ads_["popUp"].hide();
  // Each exchange clears its flag as it reads it, so repeated calls bring back the banner and the
  // play only once per interruption.
  if (std::exchange(ads_.gameInterPause, false)) ads_.adverts.showSmartBanner();
  if (std::exchange(ads_.vars.monVal, false) && ads_.playHasBegun()) resumePlay();
}

void NetworkWatch::resumePlay() {
  const GameContract& game = *ads_.currentSWF;
  // A won game, an app in the background, an open offer and the final page each keep play stopped.
  // LifeCycle::onResume takes over when the app returns.
  if (game.gameStatus || game.timedeactive || ads_.vars.Hint_clicked || ads_.showsFinalPage()) {
    return;
  }
  ads_.resumeMusic();
  if (!game.gametimePause) ads_.clocks.start();
}

}  // namespace nightlatch
