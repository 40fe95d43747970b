/*
 * Runs two one-second intervals on the hosted game, one adding score and one counting down.
 * Holding play does not need them stopped: each tick asks secondCounts() and passes without effect
 * while a flag holds play. A new game resets the countdown and opens the first view, while a
 * resumed one loads its saved state and opens the saved view.
 */
#include "launcher/play_clocks.h"

#include <array>
#include <charconv>

#include "launcher/ads.h"

namespace nightlatch {
namespace {

constexpr Duration kTick = 1s;
constexpr int kPointsPerTick = 7;

/// As short as the number allows: "479", not "479.000000".
std::string decimal(double number) {
  // Shortest form of a double needs at most 24 characters, so 32 suffice. to_chars adds no
  // terminator, hence the string is built from a pair of pointers.
  std::array<char, 32> digits;
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

}  // namespace

void PlayClocks::nxtpage() {
  GameContract& game = *ads_.currentSWF;
  ads_.vars.monopen = true;
  game.gametimeStart = true;
  initAds();
  startScoreClock();
  game.gotoAndStop(GameContract::kFirstView);
  ads_.ListenerFun();  // or the view's buttons would be dead until the first tick
}

void PlayClocks::loadbtn_fun() {
  GameContract& game = *ads_.currentSWF;
  game.gametimeStart = true;
  startCountdown();
  ads_.vars.monopen = true;
  // The saved state must be read before GoFun can show the saved view.
  game.loadFun();
  game.GoFun();
  startScoreClock();
  ads_.ListenerFun();
}

void PlayClocks::start() {
  startCountdown();
  startScoreClock();
}

void PlayClocks::stop() {
  if (ads_.currentSWF == nullptr) return;
  cancel(ads_.currentSWF->gid);
  cancel(ads_.currentSWF->tInt);
}

void PlayClocks::showCountdownDuringPlay() {
  const GameContract* game = ads_.currentSWF;
  ads_["SampTxt"].setVisible(game != nullptr && game->gametimeStart && !ads_.showsFinalPage());
}

void PlayClocks::initAds() {
  GameContract& game = *ads_.currentSWF;
  game.timeCnt = kCountdownStart;
  // A won game keeps its countdown stopped even when a new round starts.
  game.gameStatus ? cancel(game.tInt) : startCountdown();
}

void PlayClocks::startScoreClock() {
  GameContract& game = *ads_.currentSWF;
  // The old interval goes first; its handle is about to be overwritten, and two running clocks
  // would add 14 points a second instead of 7.
  cancel(game.gid);
  game.gid = game.every(kTick, [this] { gametimer(); });
}

void PlayClocks::startCountdown() {
  GameContract& game = *ads_.currentSWF;
  cancel(game.tInt);
  game.tInt = game.every(kTick, [this] { timerFun(); });
}

void PlayClocks::cancel(TimerId clock) { ads_.stage().scheduler().cancel(clock); }

// Both the game and the launcher must say that play is under way, and neither the background, the
// network nor the offer may be holding it.
bool PlayClocks::secondCounts() const {
  return ads_.currentSWF->gametimeStart && ads_.gametimeStart && !ads_.timedeactive &&
         !ads_.gameInterPause && !ads_.vars.Hint_clicked;
}

void PlayClocks::gametimer() {
  GameContract& game = *ads_.currentSWF;
  ads_.ListenerFun();  // a view may have brought buttons of its own
  if (ads_.showsFinalPage()) cancel(game.gid);
  if (secondCounts()) game.score += kPointsPerTick;
}

void PlayClocks::timerFun() {
  GameContract& game = *ads_.currentSWF;
  if (ads_.showsFinalPage()) cancel(game.tInt);
  if (!secondCounts() || game.gameStatus) return;
  game.timeCnt -= 1;
  ads_["SampTxt"].setText(decimal(game.timeCnt));
  // Running out costs the player nothing: the count goes round again.
  if (game.timeCnt <= 0) game.timeCnt = kCountdownStart;
}

}  // namespace nightlatch
