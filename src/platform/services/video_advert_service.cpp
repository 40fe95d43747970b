/*
 * Hands out numbered video adverts on request, shows each as a card with a countdown, and reports
 * what happens to it. A filled request gives the listener an advert, which comes back through
 * show. Apart from the answers to requests, events go through report, so the listener hears them
 * after the call that caused them.
 */
#include "platform/services/video_advert_service.h"

namespace nightlatch {
namespace {

constexpr int kSecondsToWatch = 5;

}  // namespace

using enum VideoAdvertService::Event::Type;

VideoAdvertService::VideoAdvertService(Platform& platform, const Library& art, Showcase& showcase,
                                       const Options& options, Listener listener)
    : LocalService(platform, art), showcase_(showcase), listener_(std::move(listener)) {
  // Nothing about the player is collected, whatever the consent.
  if (options.gdprRequired) platform.log("Video adverts: consent is " + options.gdprConsent);
}

void VideoAdvertService::request(const std::string& zone) {
  fetch(
      [this, zone] {
        // The serial is given when the request is filled, so serials follow the order of arrival,
        // starting at 1.
        listener_({RequestFilled, zone, Advert{++lastLoaded_, zone}});
      },
      [this, zone] {
        listener_({RequestNotFilled, zone});
      });
}

void VideoAdvertService::show(const Advert& advert) {
  // Once serial 3 has been shown, 3 and anything lower is turned away without an event, as is a
  // default advert with serial 0.
  if (advert.serial <= lastShown_) return;
  lastShown_ = advert.serial;
  Clip& card = present("advertVideo");
  showcase_.showNext(card["cover"]);
  card["cover"].arm(Gesture::Click, [this, advert] { followLink(advert); });
  card["close_btn"].arm(Gesture::Click, [this, &card, advert] {
    dismiss(card);
    report(Closed, advert);
  });
  countDown(card, kSecondsToWatch);
  report(Opened, advert);
}

void VideoAdvertService::followLink(const Advert& advert) {
  report(Clicked, advert);
  if (platform().openLink(showcase_.link)) report(LeftApplication, advert);
}

void VideoAdvertService::report(Event::Type type, const Advert& advert) {
  post([this, type, advert] { listener_({type, advert.zone, advert}); });
}

// Each call draws one second and sets a timer on the card for the next: 5, 4, 3, 2, 1, then no
// text and a visible close button.
void VideoAdvertService::countDown(Clip& card, int seconds) {
  card["seconds"].setText(seconds > 0 ? std::to_string(seconds) : "");
  card["close_btn"].setVisible(seconds == 0);
  if (seconds > 0) card.after(1s, [this, &card, seconds] { countDown(card, seconds - 1); });
}

}  // namespace nightlatch
