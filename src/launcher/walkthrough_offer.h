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

  Ads& ads_;
};

}  // namespace nightlatch
