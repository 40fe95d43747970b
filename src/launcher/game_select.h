#pragma once

namespace nightlatch {

class Ads;

/// The select page `lmc` and the loader `red2`: from a tap on a cover until the game is created.
class GameSelect {
 public:
  explicit GameSelect(Ads& ads) : ads_(ads) {}

  void setUp();
  /// Turns to the page of game `number` and loads that game, if the app holds it.
  void m_load(int number);
  /// Takes taps again, once the game has gone.
  void reopen();
  /// Lets a loader that waited for the app's return go on.
  void resumeLoading();

 private:
  /// Wires the game buttons of a page.
  void startFun(int first, int last);
  void turnTo(int page);
  /// Starts the loader afresh.
  void SourceMovie();
  void runLoader();
  /// So that the display readies the page that ends the loader.
  void foreseeStartPage();

  Ads& ads_;
};

}  // namespace nightlatch
