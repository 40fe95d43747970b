#pragma once

#include <vector>

#include "escape_frame/view_navigation.h"

namespace nightlatch {

/// Turns parts of a view into close-ups without leaving it. Spot n has the hot area "d" and n, and
/// the close-up "m" and n, whose frame 1 is its look in the room and whose frame 2 is the open
/// look.
class CloseUpHub : public InPlaceCloseUps {
 public:
  static constexpr int kOpenFrame = 2;

  struct Spots {
    int count;
    /// Those that still open; a list of the state record.
    std::vector<int>& live;
    Duration openingDelay;
  };

  /// Makes a new clip the hub of the view shown. A close-up that was saved open opens again.
  static CloseUpHub& on(Clip& hub, const Spots& spots, Clip* ownDownButton = nullptr);
  CloseUpHub(Clip& hub, const Spots& spots);

  Clip& closeUp(int spot) const { return hub_[numbered("m", spot)]; }
  /// Retires a spot for good. Its close-up stays on top, with input off, until `endFun1`.
  void arrSpliceFun(int spot);

  void endFun() override;
  void endFun1() override;

 private:
  Clip& area(int spot) const { return hub_[numbered("d", spot)]; }
  bool live(int spot) const;
  void MoveFun1();
  void open(int spot);
  void setFun(int spot);

  Clip& hub_;
  GameBase& game_;
  Spots spots_;
};

}  // namespace nightlatch
