#pragma once

#include <functional>
#include <string>
#include <vector>

#include "escape_frame/objects/in_place_close_ups.h"

namespace nightlatch {

/// Close-ups that open until they are retired. Spot n is opened by the hot area "d" and n, or by a
/// hot area of its own close-up.
class CloseUpHub : public InPlaceCloseUps {
 public:
  struct Spots {
    int count;
    /// Those that still open; a list of the state record.
    std::vector<int>& live;
    Duration openingDelay;
    Placing placing = Placing::InTheView;
    /// If given, each close-up is opened by this child of its own, which keeps its look throughout.
    std::string hotArea;
  };

  /// Makes a new clip the hub of the view shown.
  static CloseUpHub& on(Clip& hub, const Spots& spots, Clip* ownDownButton = nullptr);
  CloseUpHub(Clip& hub, const Spots& spots, Clip* ownDownButton);

  /// Retires a spot for good. Its close-up stays on top until it is closed.
  void arrSpliceFun(int spot);
  /// The same, for the `then` of a step.
  Action retiring(std::vector<int> spots);
  /// For the take that empties a close-up: retires its spot and closes it.
  Action closingForGood(int spot);
  /// The same for a close-up that holds several things, once every one of them is taken.
  Action closingForGoodOnceAll(int spot, std::vector<std::reference_wrapper<const bool>> taken);

 private:
  bool live(int spot) const override;
  Clip& opener(int spot) const override;
  void showArmed(Clip& area, bool armed) const override;

  std::vector<int>& live_;
  std::string hotArea_;
};

/// For the `then` of a step in one view: retires spots of the hub of another, whose live spots are
/// `live`. That hub shows the change when its view is next shown.
Action retiringElsewhere(std::vector<int>& live, std::vector<int> spots);

}  // namespace nightlatch
