/*
 * Runs the `watch_vid` dialog from the offer to the player's return. Each button sets its flag in
 * `ads_.vars`, and `playVideo` uses it up. A yes leads to the walkthrough, either straight away or
 * once `videoAdvertClosed` reports the end of an advert; a no resumes the game. While the
 * walkthrough is open, `inBrowser_` makes sure that the game is resumed from here once at most.
 */
#include "launcher/walkthrough_offer.h"

#include <utility>

#include "launcher/ads.h"

namespace nightlatch {

void WalkthroughOffer::setUp() {
  close();
  ads_["watch_vid.vid_Btn"].arm(Gesture::Click, [this] { videocall_Fun(); });
  ads_["watch_vid.vidNo_Btn"].arm(Gesture::Click, [this] { videoNo_Fun(); });
}

void WalkthroughOffer::walk_fun() {
  ads_.interruptPlay();
  ads_.platform.device.stopAllSounds();
  ads_["watch_vid"].show();
  ads_.vars.Hint_clicked = true;
}

void WalkthroughOffer::videocall_Fun() {
  ads_.vars.yes_Clicked = true;
  playVideo();
}

void WalkthroughOffer::videoNo_Fun() {
  ads_.vars.no_Clicked = true;
  playVideo();
}

void WalkthroughOffer::playVideo() {
  if (std::exchange(ads_.vars.yes_Clicked, false)) {
    // `screenDismiss` stays set until `reset`, so asking again in the same game skips the advert.
    if (ads_.vars.screenDismiss || !ads_.adverts.videoReady()) {
      openWalkthrough();
    } else if (!ads_.gameInterPause) {
      // The dialog stays open here, and with it `Hint_clicked`, by which `videoAdvertClosed` knows
      // that the advert was for this offer.
      ads_.adverts.showVideo();
    }
  }
  if (std::exchange(ads_.vars.no_Clicked, false)) {
    close();
    backToGame();
  }
}

void WalkthroughOffer::videoAdvertClosed() {
  if (!ads_.vars.Hint_clicked || ads_.vars.screenDismiss) return;
  ads_.vars.screenDismiss = true;
  openWalkthrough();
}

void WalkthroughOffer::reset() {
  close();
  inBrowser_ = false;
  ads_.vars.screenDismiss = false;
}

void WalkthroughOffer::close() {
  ads_["watch_vid"].hide();
  ads_.vars.Hint_clicked = false;
}

void WalkthroughOffer::openWalkthrough() {
  close();
  // Clocks and music wait for the return from the browser; without a browser there is none.
  if (!ads_.platform.openLink(ads_.settings.my_VIDEO_ID[ads_.vars.ntmc],
                              [this] { browserMissing(); })) {
    return backToGame();
  }
  inBrowser_ = true;
  ads_.stage().pointer().beforeNextPress(ads_, [this] { returnByTap(); });
}

void WalkthroughOffer::returnByTap() {
  // Away in the background, the return is the app's activation, which comes first.
  if (ads_.currentSWF == nullptr || ads_.currentSWF->timedeactive) return;
  if (std::exchange(inBrowser_, false)) backToGame();
}

void WalkthroughOffer::browserMissing() {
  // The exchange comes first, so the flag is cleared even when no game is left to resume.
  if (std::exchange(inBrowser_, false) && ads_.currentSWF != nullptr) backToGame();
}

void WalkthroughOffer::backToGame() {
  if (ads_.hasWifi) ads_.clocks.start();
  ads_.resumeMusic();
}

}  // namespace nightlatch
