#pragma once

#include "platform/time/scheduler.h"

namespace nightlatch {

class Ads;

/// The hosted game's stay in `red`: its creation, the home confirmation `HomeMc`, the question
/// `NewGameMc` before a new game takes the place of a saved one, and its removal.
class Hosting {
 public:
  explicit Hosting(Ads& ads) : ads_(ads) {}

  void setUp();
  /// Creates the game that was chosen, and shows its start page.
  void LoadCompleteFun();
  /// Opens the home confirmation.
  void nc_Fun();
  /// Removes the game and loads the one after it.
  void NextLev_fun();

 private:
  /// Lets the player at a new game.
  void ListenerCallFun();
  /// The confirmation's yes: saves the game and leaves it.
  void hmeyes_Fun();
  /// The confirmation's no: back to the game.
  void hmeno_Fun();
  /// Shows the question before a new game; a yes begins it.
  void askBeforeNewGame(Action begin);
  void endPlay();
  void removeGame();

  Ads& ads_;
};

}  // namespace nightlatch
