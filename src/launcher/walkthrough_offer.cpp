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
    if (ads_.vars.screenDismiss || !ads_.adverts.videoReady()) {
      openWalkthrough();
    } else if (!ads_.gameInterPause) {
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
  ads_.vars.screenDismiss = false;
}

void WalkthroughOffer::close() {
  ads_["watch_vid"].hide();
  ads_.vars.Hint_clicked = false;
}

void WalkthroughOffer::openWalkthrough() {
  close();
  // Clocks and music wait for the return from the browser; without a browser there is none.
  if (!ads_.platform.openLink(ads_.settings.my_VIDEO_ID[ads_.vars.ntmc])) backToGame();
}

void WalkthroughOffer::backToGame() {
  if (ads_.hasWifi) ads_.clocks.start();
  ads_.resumeMusic();
}

}  // namespace nightlatch
