#pragma once

#include <memory>
#include <string>
#include <vector>

#include "escape_frame/game_design.h"
#include "escape_frame/game_record.h"
#include "escape_frame/inventory/inventory_bar.h"
#include "escape_frame/inventory/item_close_ups.h"
#include "escape_frame/inventory/item_windows.h"
#include "escape_frame/view_navigation.h"
#include "launcher/game_contract.h"

namespace nightlatch {

/// What every escape-room game is: pages, views, a bar of items, a store, sound and an end.
/// TapToUse and DragToUse add how an item is used; a game adds its state record, and says in its
/// constructor which views it has and what stands in them, and in its design how its bar looks.
class GameBase : public GameContract {
 public:
  /// The game that a view object stands in.
  static GameBase& of(const Clip& object);

  const GameDesign& design() const { return design_; }
  GameRecord& record() const { return *record_; }
  InventoryBar& bar() { return bar_; }
  ItemCloseUps& itemCloseUps() { return itemCloseUps_; }
  ItemWindows& itemWindows() { return itemWindows_; }
  ViewNavigation& navigation() { return navigation_; }
  /// What lies open over the view.
  Overlays& overlays() { return overlays_; }
  /// The names from the game down to a clip inside it.
  std::string pathOf(const Clip& clip) const;

  /// Saves at once, and lastingly.
  void saveFun() override;
  void loadFun() override;
  void GoFun() override;
  void BgonFun() override;

  /// Input off, for the whole game.
  void DisabledFunc() { setInputLocked(true); }
  /// Input on. While a flight or a scroll runs, that is left to its end.
  void EnabledFunc();
  /// One or the other, for a puzzle that holds the game still while a move of its own plays.
  void lockInputFor(bool moving) { moving ? DisabledFunc() : EnabledFunc(); }
  /// Input off now; on again after `delay`, just before `step`.
  void afterLockedDelay(Duration delay, Action step);

  /// Silent for an empty name, and while effects are off.
  void playSound(const std::string& linkageName);
  void openMoreGames() { host_.openMoreGames(); }

  /// Puts an item into the bar, with its flight; a further piece of a counted item only counts.
  void subtakeInv(int item);
  /// One use of the selected item, whose use flag has just been set.
  void spend(int item);

  /// The game is won: the countdown stops for good.
  void stopCountdown();
  /// The same, for the `then` of a step.
  Action winning() {
    return [this] { stopCountdown(); };
  }
  /// The exit is open: ends play, and shows the final page.
  void finish();
  /// The view shown holds the exit: `clip` plays frames `from` to `to` on the way to the final
  /// page, which may therefore be a move away.
  void expectTheEnd(const Clip& clip, int from, int to);
  /// Those frames; none where the view shown holds no exit.
  const std::vector<Stage::Foreseen>& wayToTheEnd() const { return wayToTheEnd_; }

 protected:
  GameBase(GameHost host, GameDesign design, std::unique_ptr<GameRecord> record);

  /// The game's own state record.
  template <class Record>
  Record& recordAs() const {
    return static_cast<Record&>(*record_);
  }

  /// A member function of the game, as the furnishing of a view or an item close-up.
  template <class Game>
  Furnish by(void (Game::*member)(Clip&)) {
    return [game = static_cast<Game*>(this), member](Clip& clip) { (game->*member)(clip); };
  }

  // What the forms of the frame differ in.

  virtual void pressSlot(int item) = 0;
  /// Once for a new or resumed game, when the bar and `panel` have been wired.
  virtual void wireForm() {}
  /// After each view has been furnished.
  virtual void refreshForm(Clip& /*view*/) {}

  /// What a game adds to the first view of a new or resumed game.
  virtual void onFirstView() {}

  /// Puts `called`, the large picture of an item, off the stage.
  void parkCalled();

  /// Where the pointer is, or last was.
  Point pointerPosition() const { return fromStage(stage().pointer().position()); }
  /// At the end of every event of a game in play: saves, without waiting for the disk, whatever
  /// progress the event has made.
  void keepProgress();

 private:
  friend class InventoryBar;
  friend class ViewNavigation;

  // The flight of a new item, as the design has it.

  /// Locks input and shows the item on `called` until the flight is ended.
  void beginFlight(int item);
  void flyIn(int item);
  void flyInFurtherPiece(int item);
  /// `called` grows from `from` on its way to the zoom point, and shrinks there.
  void zoom(const PickUpFlight::Zoom& path, Point from, Action shrunk);
  void landAfterZoom();
  void endFlight();
  /// Takes a slot to its marker when the bar is laid out.
  void seatSlot(Clip& slot, Point marker);

  void showStartPage();
  bool holdsSavedGame();
  /// New game: once the player has said so, where a saved game would go.
  void playNow1();
  void beginNewGame();
  void showView(const View& view);
  /// Wires what stands on every view frame.
  void coomonfunscalls();
  void showFinalPage();
  /// Forgets the game in play.
  void resetvaribl();
  /// Leaves nothing running and nothing saved.
  void FinResetFun();

  GameHost host_;
  GameDesign design_;
  const Library& library_;
  Store& store_;
  std::unique_ptr<GameRecord> record_;
  Overlays overlays_;
  InventoryBar bar_{*this};
  ItemCloseUps itemCloseUps_{*this};
  ItemWindows itemWindows_{*this};
  ViewNavigation navigation_{*this};
  std::vector<Stage::Foreseen> wayToTheEnd_;
};

}  // namespace nightlatch
