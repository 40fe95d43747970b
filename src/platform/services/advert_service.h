#pragma once

#include "platform/services/local_service.h"
#include "platform/services/showcase.h"

namespace nightlatch {

/// Banners and interstitials, from the symbols `advertBanner` and `advertInterstitial`.
class AdvertService : public LocalService {
 public:
  /// A smart banner goes through the covers; a standard one keeps to one.
  enum class BannerKind { Smart, Standard };

  struct Event {
    enum class Type {
      Received,
      FailedToReceive,
      ScreenPresented,
      ScreenDismissed,
      LeftApplication
    };

    Type type;
    bool interstitial = false;
    std::string reason;  ///< of a failure
  };

  using Listener = std::function<void(const Event&)>;

  static bool supported(const std::string& bannerUnit, const std::string& interstitialUnit) {
    return !bannerUnit.empty() && !interstitialUnit.empty();
  }

  AdvertService(Platform& platform, const Library& art, Showcase& showcase, Listener listener)
      : LocalService(platform, art), showcase_(showcase), listener_(std::move(listener)) {}

  /// In a strip of its own below the stage, once it has been received.
  void showBanner(BannerKind kind);
  void destroyBanner();

  /// False, and nothing is done, while an earlier one is loading or showing.
  bool loadInterstitial();
  bool interstitialReady() const { return interstitial_ == Interstitial::Ready; }
  /// Does nothing unless one is ready.
  void showInterstitial();

 private:
  enum class Interstitial { None, Loading, Ready, Showing };

  void placeBanner(BannerKind kind);
  void followLink(bool interstitial);

  Showcase& showcase_;
  Listener listener_;
  TimerId bannerRequest_ = TimerId::None;
  Clip* banner_ = nullptr;
  Interstitial interstitial_ = Interstitial::None;
};

}  // namespace nightlatch
