#pragma once

#include "platform/services/local_service.h"
#include "platform/services/showcase.h"

namespace nightlatch {

/// Video adverts: the symbol `advertVideo`, a card that can be closed after a few seconds.
class VideoAdvertService : public LocalService {
 public:
  struct Options {
    bool gdprRequired = false;
    std::string gdprConsent;
  };

  /// A loaded advert. It can be shown once.
  struct Advert {
    int serial = 0;
    std::string zone;
  };

  struct Event {
    /// The app's own adverts keep for ever and sell nothing, so the last two never come from here.
    enum class Type {
      RequestFilled,
      RequestNotFilled,
      Opened,
      Clicked,
      LeftApplication,
      Closed,
      Expiring,
      InAppPurchase
    };

    Type type;
    std::string zone;
    std::optional<Advert> advert;
  };

  using Listener = std::function<void(const Event&)>;

  static bool supported(const std::string& application, const std::string& zone) {
    return !application.empty() && !zone.empty();
  }

  VideoAdvertService(Platform& platform, const Library& art, Showcase& showcase,
                     const Options& options, Listener listener);

  void request(const std::string& zone);
  /// Does nothing for an advert that has been shown already.
  void show(const Advert& advert);

 private:
  void countDown(Clip& card, int seconds);
  void followLink(const Advert& advert);
  void report(Event::Type type, const Advert& advert);

  Showcase& showcase_;
  Listener listener_;
  int lastLoaded_ = 0;
  int lastShown_ = 0;
};

}  // namespace nightlatch
