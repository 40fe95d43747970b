#pragma once

#include "platform/platform.h"

namespace nightlatch {

/// What the advert and rating services share. They speak to nobody and show the app's own art, but
/// behave as remote ones would: events arrive later, and requests fail without a network.
class LocalService : public Owner {
 protected:
  LocalService(Platform& platform, const Library& art) : platform_(platform), art_(art) {}

  Platform& platform() const { return platform_; }
  bool online() const;
  /// Runs `event` once the call that caused it has returned.
  void post(Action event);
  /// Answers a request. A failure takes a second, so that asking again at once cannot spin.
  TimerId fetch(Action received, Action failed);

  /// Puts an exported symbol on top of everything else.
  Clip& present(const std::string& symbol);
  void dismiss(Clip& clip);

 private:
  Platform& platform_;
  const Library& art_;
};

}  // namespace nightlatch
