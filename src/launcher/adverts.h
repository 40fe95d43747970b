#pragma once

#include <optional>

#include "platform/services/advert_service.h"
#include "platform/services/video_advert_service.h"

namespace nightlatch {

class Ads;

/// Keeps a banner up, and an interstitial and a video advert ready. A failure is only logged, and a
/// call on a service that is not supported does nothing.
class Adverts {
 public:
  explicit Adverts(Ads& ads);

  void showSmartBanner();
  void preloadInterstitialAd();
  void showPendingInterstitial();

  void requestVideo();
  bool videoReady() const { return RequestFilled; }
  void showVideo() { video_->show(*interstitialVideoAd); }

 private:
  void handleAdvertEvent(const AdvertService::Event& event);
  void onFailedReceiveAd(const AdvertService::Event& event);
  /// Hears the video service.
  void handleInterstitialEvent(const VideoAdvertService::Event& event);

  Ads& ads_;
  Showcase showcase_;
  std::optional<AdvertService> service_;
  std::optional<VideoAdvertService> video_;
  /// The last video advert of our zone that an event carried.
  std::optional<VideoAdvertService::Advert> interstitialVideoAd;
  bool RequestFilled = false;  ///< and it is ready to be shown
};

}  // namespace nightlatch
