#pragma once

namespace nightlatch {

class Ads;

/// Pauses and saves when the app goes to the background, and carries on when it returns.
/// Every key saves too: the back key may be the last that the app hears.
class LifeCycle {
 public:
  explicit LifeCycle(Ads& ads) : ads_(ads) {}

  void setUp();

 private:
  void handleActivate();
  void handleKeys();
  void handleDeactivate();
  void onResume();

  Ads& ads_;
};

}  // namespace nightlatch
