#pragma once

namespace nightlatch {

class Ads;

/// Holds up play behind `popUp` for as long as there is no network.
class NetworkWatch {
 public:
  explicit NetworkWatch(Ads& ads) : ads_(ads) {}

  void setUp();
  /// The network check.
  void isConnectionOn();

 private:
  bool lookForNetwork();
  void block();
  void unblock();
  void resumePlay();

  Ads& ads_;
};

}  // namespace nightlatch
