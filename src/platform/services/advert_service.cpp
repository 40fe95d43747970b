/*
 * Serves banner and interstitial adverts from the app's own art, answering each request through a
 * timer and telling the listener how it went. A banner is placed only when its request is
 * answered, and the viewport grows by 50 to hold it. The interstitial goes from None through
 * Loading, Ready and Showing back to None, and that state decides what may be loaded or shown.
 * Clicks on either kind end in followLink, and both draw their covers from one shared showcase.
 */
#include "platform/services/advert_service.h"

#include <utility>

namespace nightlatch {
namespace {

constexpr Rect kStageWithBanner{0, 0, kStage.width, kStage.height + 50};
constexpr Duration kBannerTurn = 30s;
constexpr const char* kNoNetwork = "no network";

}  // namespace

using enum AdvertService::Event::Type;

void AdvertService::showBanner(BannerKind kind) {
  // A second call replaces a request still under way, so only the last one places a banner.
  platform().stage.scheduler().cancel(bannerRequest_);
  bannerRequest_ = fetch(
      [this, kind] {
        placeBanner(kind);
        listener_({Received});
      },
      [this] { listener_({.type = FailedToReceive, .reason = kNoNetwork}); });
}

void AdvertService::placeBanner(BannerKind kind) {
  // This also sets the viewport back to the plain stage, so the taller one must be set after it.
  destroyBanner();
  banner_ = &present("advertBanner");
  showcase_.showNext(*banner_);
  banner_->arm(Gesture::Click, [this] { followLink(false); });
  if (kind == BannerKind::Smart)
    banner_->every(kBannerTurn, [this] { showcase_.showNext(*banner_); });
  platform().stage.setViewport(kStageWithBanner);
}

void AdvertService::destroyBanner() {
  // Without this, a banner still on its way would turn up after it was destroyed.
  platform().stage.scheduler().cancel(bannerRequest_);
  if (banner_ != nullptr) dismiss(*std::exchange(banner_, nullptr));
  platform().stage.setViewport(kStage);
}

bool AdvertService::loadInterstitial() {
  if (interstitial_ == Interstitial::Loading || interstitial_ == Interstitial::Showing) {
    return false;
  }
  interstitial_ = Interstitial::Loading;
  fetch(
      [this] {
        interstitial_ = Interstitial::Ready;
        listener_({.type = Received, .interstitial = true});
      },
      [this] {
        interstitial_ = Interstitial::None;
        listener_({.type = FailedToReceive, .interstitial = true, .reason = kNoNetwork});
      });
  return true;
}

void AdvertService::showInterstitial() {
  if (!interstitialReady()) return;
  interstitial_ = Interstitial::Showing;
  Clip& card = present("advertInterstitial");
  showcase_.showNext(card["cover"]);
  card["cover"].arm(Gesture::Click, [this] { followLink(true); });
  card["close_btn"].arm(Gesture::Click, [this, &card] {
    dismiss(card);
    // The state is None before the listener hears of the dismissal, so it can load the next one
    // from that very event.
    interstitial_ = Interstitial::None;
    post([this] { listener_({.type = ScreenDismissed, .interstitial = true}); });
  });
  post([this] { listener_({.type = ScreenPresented, .interstitial = true}); });
}

void AdvertService::followLink(bool interstitial) {
  if (!platform().openLink(showcase_.link)) return;
  post([this, interstitial] { listener_({LeftApplication, interstitial}); });
}

}  // namespace nightlatch
