/*
 * Runs the launcher's two optional advert services and turns their events into follow-up requests.
 * A service is created only where its identifiers are supported; otherwise its optional stays
 * empty and the calls that test it do nothing. Banner and interstitial events share one handler,
 * which tells them apart by a flag, while video events have their own. The video side is a small
 * cycle: requesting clears the ready flag, a filled request sets it, and an unfilled or closed
 * advert starts the next request.
 */
#include "launcher/adverts.h"

#include "launcher/ads.h"

namespace nightlatch {
namespace {

constexpr Duration kBannerRetryDelay = 50ms;

/// Only games that can be played are advertised.
Showcase showcaseOf(const Ads& ads) {
  // Covers hold game numbers, not table indices counted from zero: with games 1 and 4 in the
  // table, the list is {1, 4}.
  Showcase showcase{.link = ads.settings.moreGamesLink};
  for (int number = 1; number <= kGameCount; ++number) {
    if (ads.nArr[number]) showcase.covers.push_back(number);
  }
  return showcase;
}

}  // namespace

// Reads the settings and the game table at once, so both must be filled in before this object is
// built. The event handlers capture `this`, so it must also stay where it was created.
Adverts::Adverts(Ads& ads) : ads_(ads), showcase_(showcaseOf(ads)) {
  const Settings& settings = ads.settings;
  if (AdvertService::supported(settings.bta, settings.ita)) {
    service_.emplace(ads.platform, ads.art, showcase_,
                     [this](const auto& event) { handleAdvertEvent(event); });
  } else {
    ads.platform.log("Banner and interstitial adverts are not supported");
  }
  if (VideoAdvertService::supported(settings.android_app_id, settings.android_video_zone)) {
    const VideoAdvertService::Options options{.gdprRequired = true, .gdprConsent = "0"};
    video_.emplace(ads.platform, ads.art, showcase_, options,
                   [this](const auto& event) { handleInterstitialEvent(event); });
  } else {
    ads.platform.log("Video adverts are not supported");
  }
}

void Adverts::showSmartBanner() {
  if (service_) service_->showBanner(AdvertService::BannerKind::Smart);
}

void Adverts::preloadInterstitialAd() {
  // Without a service the first test ends the expression, so only a refusal by a real service is
  // logged.
  if (service_ && !service_->loadInterstitial()) ads_.platform.log("Interstitial: load refused");
}

void Adverts::showPendingInterstitial() {
  if (!service_) return;
  if (service_->interstitialReady()) {
    service_->showInterstitial();
  } else {
    ads_.platform.log("Interstitial: none is ready");
  }
}

void Adverts::handleAdvertEvent(const AdvertService::Event& event) {
  using Type = AdvertService::Event::Type;
  const auto log = [&](const std::string& what) {
    ads_.platform.log((event.interstitial ? "Interstitial: " : "Banner: ") + what);
  };
  switch (event.type) {
    case Type::Received:
      log("received");
      break;
    case Type::FailedToReceive:
      log("failed, " + event.reason);
      onFailedReceiveAd(event);
      break;
    case Type::ScreenPresented:
      log("presented");
      break;
    case Type::ScreenDismissed:
      log("dismissed");
      // Asks for the next interstitial as soon as the screen has gone, to give it the longest time
      // to load.
      preloadInterstitialAd();
      break;
    case Type::LeftApplication:
      log("left the app");
      break;
  }
}

// A failed interstitial is asked for again at once. A failed banner is replaced only during play:
// the old one is destroyed, and a standard banner follows after the delay in place of the smart
// one.
void Adverts::onFailedReceiveAd(const AdvertService::Event& event) {
  if (event.interstitial) {
    preloadInterstitialAd();
  } else if (ads_.playHasBegun()) {
    service_->destroyBanner();
    ads_.after(kBannerRetryDelay,
               [this] { service_->showBanner(AdvertService::BannerKind::Standard); });
  }
}

void Adverts::requestVideo() {
  // Cleared before the request goes out, so an answer that came during the call would not be
  // overwritten.
  RequestFilled = false;
  if (video_) video_->request(ads_.settings.android_video_zone);
}

void Adverts::handleInterstitialEvent(const VideoAdvertService::Event& event) {
  using Type = VideoAdvertService::Event::Type;
  // Any type of event may carry the advert. It is stored before the switch because the filled case
  // looks at it.
  if (event.advert && event.zone == ads_.settings.android_video_zone) {
    interstitialVideoAd = event.advert;
  }
  const auto log = [this](const std::string& what) { ads_.platform.log("Video advert: " + what); };
  switch (event.type) {
    case Type::RequestFilled:
      log("request filled");
      RequestFilled = interstitialVideoAd.has_value();
      break;
    case Type::RequestNotFilled:
      log("request not filled");
      requestVideo();
      break;
    case Type::Opened:
      log("opened");
      break;
    case Type::Clicked:
      log("clicked");
      break;
    case Type::LeftApplication:
      log("left the app");
      break;
    case Type::Expiring:
      log("expiring");
      break;
    case Type::InAppPurchase:
      log("in-app purchase");
      break;
    case Type::Closed:
      log("closed");
      // Requesting first clears the ready flag, so the advert just watched no longer counts as
      // ready when the offer hears of the closing.
      requestVideo();
      ads_.offer.videoAdvertClosed();
      break;
  }
}

}  // namespace nightlatch
