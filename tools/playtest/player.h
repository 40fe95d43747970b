#pragma once

#include <deque>
#include <functional>
#include <string>

#include "playtest/failure.h"
#include "playtest/session.h"

namespace nightlatch::playtest {

/// Plays one game of the app as a person does: with a finger, and by letting time pass. It reads
/// the game's state and never writes it. Whatever it cannot do throws Failure.
///
/// A path names a clip of the hosted game ("view.hub.stone"), or one of the launcher's if it
/// starts with "launcher." ("launcher.HomeMc.hmeyes_Btn").
class Player {
 public:
  /// The clock moves in steps of one refresh of a display.
  static constexpr Duration kTick = 16'667us;
  /// Nothing in any game keeps a player waiting longer.
  static constexpr Duration kPatience = 90s;

  /// For tools that look over the player's shoulder. Each may throw, to break into the play.
  struct Hooks {
    /// After each pointer event, and each tick of the clock.
    Action moment;
    /// Just before a named clip is pressed.
    std::function<void(const Clip&)> aiming;
  };

  Player(Assets& assets, int gameNumber, GameTable games = allGames())
      : session_(assets, std::move(games)), gameNumber_(gameNumber) {}

  // Looking.

  Session& session() { return session_; }
  int gameNumber() const { return gameNumber_; }
  GameBase& game();
  /// A view of the game shows, rather than a page.
  bool inPlay();
  bool onFinalPage() { return session_.launcher().showsFinalPage(); }
  Clip* find(const std::string& path);
  Clip& clip(const std::string& path);
  /// Armed, and within reach of a finger.
  bool canTap(const std::string& path);
  /// A flag or number of the state record.
  int number(const std::string& key);
  bool flag(const std::string& key) { return number(key) != 0; }
  bool holds(int item) { return game().bar().holds(item); }
  bool inputLocked();

  // Time.

  void wait(Duration duration);
  /// `what` completes "waited in vain for ...".
  void waitUntil(const std::function<bool()>& met, const std::string& what);
  void waitForInput();
  /// Waits for input, and for a few seconds at most until nothing moves.
  void settle();

  // The finger, by points.

  void press(Point point);
  void slideTo(Point point, Duration duration);
  void release();
  void tapAt(Point point);

  // The finger, by names. Each waits until the clip can be tapped.

  void waitToTap(const std::string& path);
  /// Presses, and stays down.
  void press(const std::string& path);
  void tap(const std::string& path, int times = 1);
  /// Taps the middle of the clip at once, whatever is there and whether or not it is armed.
  void tapOver(const std::string& path) { tapAt(clip(path).stageBounds().centre()); }
  void drag(const std::string& piece, const std::string& place);

  // The bar.

  /// Scrolls until the item's slot shows, and returns the slot's path.
  std::string bringIntoView(int item);
  /// Taps the slot, unless it is selected already and the tap would open no window.
  void select(int item);
  /// Selects the item and taps the place.
  void use(int item, const std::string& place);
  /// Drags the item from the bar to the place.
  void drop(int item, const std::string& place);

  // The device.

  void background();
  void foreground();
  /// Kills the app with no warning, and starts it again. It is then on its splash.
  void restart();

  /// Adds to the journal, which keeps the last things done.
  void note(const std::string& deed);
  const std::deque<std::string>& journal() const { return journal_; }

  Hooks hooks;

 private:
  Pointer& pointer() { return session_.stage().pointer(); }
  void passMoment();
  void carryTo(Point point);

  Session session_;
  int gameNumber_;
  std::deque<std::string> journal_;
};

}  // namespace nightlatch::playtest
