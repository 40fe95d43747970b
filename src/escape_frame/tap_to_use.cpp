#include "escape_frame/tap_to_use.h"

namespace nightlatch {

void TapToUse::pressSlot(int item) {
  bar().select(item);
  if (itemWindows().openFor(item)) return;
  if (itemCloseUps().openFor(item) && !design().selectedUnderItsCloseUp) bar().deselect(item);
}

/// A use that was cut short, by leaving the view or the app, must not keep its item from the bar.
void TapToUse::refreshForm(Clip& /*view*/) { bar().settleAll(); }

}  // namespace nightlatch
