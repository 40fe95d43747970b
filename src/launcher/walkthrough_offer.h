#pragma once

namespace nightlatch {

class Ads;

/// The dialog `watch_vid`, which offers the running game's walkthrough: after a video advert, if
/// one is ready and none has been watched for this game.
class WalkthroughOffer {
 public:
  explicit WalkthroughOffer(Ads& ads) : ads_(ads) {}

  void setUp();
  /// Opens the offer.
  void walk_fun();
  void videoAdvertClosed();
  /// Forgets the game that has gone.
  void reset();
  /// The app has come back from the background, which restarts what the walkthrough stopped.
  void returned() { inBrowser_ = false; }

 private:
  /// The answer yes.
  void videocall_Fun();
  /// The answer no.
  void videoNo_Fun();
  /// Carries out the answer.
  void playVideo();
  void close();
  void openWalkthrough();
  void backToGame();
  /// The window may never lose its focus to the browser, so the next tap counts as the return.
  void returnByTap();
  void browserMissing();

  Ads& ads_;
  /// The walkthrough has opened, and the player has not come back from it.
  bool inBrowser_ = false;
};

}  // namespace nightlatch
