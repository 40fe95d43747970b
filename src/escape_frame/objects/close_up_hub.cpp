/*
 * Limits which close-ups of a view still open. live_ refers to the list in the state record, so
 * retiring a spot changes the record itself, and the overrides answer from that list and from the
 * hot area setting. The functions that return an Action put the retirement off until a step or a
 * take runs it.
 */
#include "escape_frame/objects/close_up_hub.h"

#include <algorithm>

namespace nightlatch {
namespace {

constexpr int kLiveLook = 1;
constexpr int kInactiveLook = 2;

}  // namespace

CloseUpHub& CloseUpHub::on(Clip& hub, const Spots& spots, Clip* ownDownButton) {
  return hub.attach<CloseUpHub>(hub, spots, ownDownButton);
}

CloseUpHub::CloseUpHub(Clip& hub, const Spots& spots, Clip* ownDownButton)
    : InPlaceCloseUps(hub, spots.count, spots.openingDelay, ownDownButton, spots.placing),
      live_(spots.live),
      hotArea_(spots.hotArea) {}

Clip& CloseUpHub::opener(int spot) const {
  return hotArea_.empty() ? room()[numbered("d", spot)] : closeUp(spot)[hotArea_];
}

bool CloseUpHub::live(int spot) const { return std::ranges::count(live_, spot) > 0; }

void CloseUpHub::showArmed(Clip& area, bool armed) const {
  if (hotArea_.empty()) area.gotoAndStop(armed ? kLiveLook : kInactiveLook);
}

void CloseUpHub::arrSpliceFun(int spot) {
  forgetOpenSpot();
  std::erase(live_, spot);
  MoveFun1();
}

Action CloseUpHub::retiring(std::vector<int> spots) {
  // The action holds this hub by pointer, so it must not run once the hub is gone.
  return [this, spots = std::move(spots)] {
    for (const int spot : spots) arrSpliceFun(spot);
  };
}

Action CloseUpHub::closingForGood(int spot) {
  return [this, spot] {
    arrSpliceFun(spot);
    endFun();
  };
}

Action CloseUpHub::closingForGoodOnceAll(int spot,
                                         std::vector<std::reference_wrapper<const bool>> taken) {
  return [this, spot, taken = std::move(taken)] {
    // The flags are read when the action runs, so a take must set its own flag first. With two
    // flags, the first take does nothing and the second retires and closes.
    if (std::ranges::all_of(taken, [](const bool& flag) { return flag; })) closingForGood(spot)();
  };
}

Action retiringElsewhere(std::vector<int>& live, std::vector<int> spots) {
  // Works on the list alone, without a hub; a spot that is no longer in it is passed over.
  return [&live, spots = std::move(spots)] {
    for (const int spot : spots) std::erase(live, spot);
  };
}

}  // namespace nightlatch
