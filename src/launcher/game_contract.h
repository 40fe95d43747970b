#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace nightlatch {

inline constexpr int kGameCount = 10;
/// Seconds on a fresh countdown.
inline constexpr double kCountdownStart = 480;

/// What a game is given by the launcher that hosts it.
struct GameHost {
  Platform& platform;
  /// Wires the launcher's buttons on the frame that the game shows.
  Action ListenerFun;
  /// Opens the page that lists the other games.
  Action openMoreGames;
  /// Asks the player before a new game takes the place of the saved one; `begin` on a yes.
  std::function<void(Action begin)> confirmNewGame;
};

/// All that the launcher may touch on a running game. A game is a timeline whose frames are its
/// pages and views; a new one rests on its blank frame 1.
///
/// The launcher also wires whichever of these children a frame holds: `more_btn`, `mute_btn`,
/// `rateBtn`, `hm_btn`, `next_btns`, `walk_btn`, `nxtset`, `loadbtn` and `again_btn`.
class GameContract : public Clip {
 public:
  static constexpr int kStartPage = 2;
  static constexpr const char* kFirstView = "main";
  static constexpr const char* kFinalPage = "finalpages";
  /// Where a game's art is baked, by the convention that every game keeps, and the timeline that it
  /// exports there.
  static std::string libraryOf(int number) { return numbered("Game", number); }
  static constexpr const char* kTimeline = "game";

  using Clip::Clip;

  /// Writes and flushes the whole game, if a view has been shown.
  virtual void saveFun() = 0;
  /// Reads the saved game back.
  virtual void loadFun() = 0;
  /// Shows the view that was saved.
  virtual void GoFun() = 0;
  /// Starts the music, unless it plays already.
  virtual void BgonFun() = 0;

  TimerId gid = TimerId::None;       ///< the score clock
  TimerId tInt = TimerId::None;      ///< the countdown
  double timeCnt = kCountdownStart;  ///< seconds left on the countdown
  int score = 0;

  bool gametimeStart = false;  ///< play is under way
  bool gametimePause = false;  ///< the sound panel is open
  bool timedeactive = false;   ///< the app went to the background during play
  bool once = false;           ///< the first view has been set up
  bool gameStatus = false;     ///< the game is won, and the countdown stopped for good
  bool bg_mut = false;         ///< music is off
  bool ef_mut = false;         ///< effects are off
  bool mutStart = false;       ///< the sound panel is sliding
};

using GameFactory = std::function<std::unique_ptr<GameContract>(GameHost)>;

/// Game n at index n. Index 0, and a game that the app does not hold, are empty.
using GameTable = std::array<GameFactory, kGameCount + 1>;

}  // namespace nightlatch
