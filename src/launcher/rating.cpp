/*
 * Creates the rating service if the store identifier is supported, and logs what becomes of its
 * prompt. The same service, or its absence, decides whether rate buttons are wired or hidden.
 */
#include "launcher/rating.h"

#include "launcher/ads.h"

namespace nightlatch {
namespace {

RatingService::Prompt prompt() {
  return {.title = "Rate This App",
          .message = "If you like this app, please rate it!",
          .rate = "Rate Now",
          .later = "Ask Me Later",
          .never = "Don't ask again",
          .delaySeconds = 0,
          .launchesNeeded = 3,
          .launchesAfterLater = 0};
}

std::string describe(RatingService::Event event) {
  using enum RatingService::Event;
  switch (event) {
    case Shown:
      return "shown";
    case NoNetwork:
      return "not shown, no network";
    case RateChosen:
      return "rate chosen";
    case LaterChosen:
      return "later chosen";
    case NeverChosen:
      return "never chosen";
  }
  // Reached only by a value outside the enumerators, as every named case returns.
  return {};
}

}  // namespace

Rating::Rating(Ads& ads) {
  Platform& platform = ads.platform;
  if (!RatingService::supported(ads.settings.storeAppId)) {
    platform.log("The rating prompt is not supported");
    // Leaves `service_` empty, which is what makes wire() hide the buttons.
    return;
  }
  service_.emplace(platform, ads.art, ads.settings.ratingLink, prompt(),
                   [&platform](auto event) { platform.log("Rating prompt: " + describe(event)); });
  service_->countLaunch();
}

void Rating::wire(Clip& button, Gesture gesture) {
  button.setVisible(service_.has_value());
  // The handler reads `service_` through `this` when tapped, so this object must outlive the
  // buttons and not move.
  if (service_) button.arm(gesture, [this] { service_->openRatingPage(); });
}

}  // namespace nightlatch
