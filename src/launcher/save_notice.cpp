/*
 * Keeps the notice clip in step with the stores' saving state, choosing its frame by the reason.
 */
#include "launcher/save_notice.h"

#include "launcher/ads.h"

namespace nightlatch {
namespace {

constexpr int kFailing = 1;
constexpr int kElsewhere = 2;

}  // namespace

// The listener captures `this`, so it must not outlive the notice.
SaveNotice::~SaveNotice() { ads_.platform.stores.savingChanged = nullptr; }

void SaveNotice::setUp() {
  ads_.platform.stores.savingChanged = [this] { show(); };
  // The listener reports only later changes; the state at the start is shown here.
  show();
}

void SaveNotice::show() {
  Clip& notice = ads_["saveNotice"];
  switch (ads_.platform.stores.saving()) {
    case Stores::Saving::Lasting:
      notice.hide();
      return;
    case Stores::Saving::Failing:
      notice.gotoAndStop(kFailing);
      break;
    case Stores::Saving::Elsewhere:
      notice.gotoAndStop(kElsewhere);
      break;
  }
  notice.show();
}

}  // namespace nightlatch
