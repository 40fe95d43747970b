#pragma once

#include "platform/time/scheduler.h"

namespace nightlatch {

class Ads;

/// The score clock and the countdown `SampTxt`, and the two ways in which play begins.
/// Both intervals belong to the hosted game, which holds their handles and may stop them.
class PlayClocks {
 public:
  explicit PlayClocks(Ads& ads) : ads_(ads) {}

  /// Next on a game's instructions page: begins a new game.
  void nxtpage();
  /// Resume on a game's start page.
  void loadbtn_fun();

  /// Each clock begins a full second afresh, so there is never more than one of each.
  void start();
  /// Does nothing while no game is hosted.
  void stop();

  /// The countdown's text is seen only while a game is being played.
  void showCountdownDuringPlay();

 private:
  /// Starts a fresh countdown, unless the game is won.
  void initAds();
  void startScoreClock();
  void startCountdown();
  void cancel(TimerId clock);
  bool secondCounts() const;
  /// The score clock's tick.
  void gametimer();
  /// The countdown's tick.
  void timerFun();

  Ads& ads_;
};

}  // namespace nightlatch
