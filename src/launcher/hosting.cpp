/*
 * Manages the hosted game from creation to removal. LoadCompleteFun builds the game chosen in
 * `ntmc`, puts it in `red` and opens its start page, with input held back briefly. The player
 * leaves through the home confirmation, which saves, or by going on to the next game, which does
 * not save here. Both ways run endPlay before removeGame, since endPlay still needs `currentSWF`.
 */
#include "launcher/hosting.h"

#include "launcher/ads.h"

namespace nightlatch {
namespace {

/// A new game takes no input for so long.
constexpr Duration kSettleTime = 100ms;
/// What the home confirmation promises.
constexpr int kSavedWhenLeft = 1;
constexpr int kNotSaved = 2;

}  // namespace

void Hosting::setUp() {
  Clip& confirmation = ads_["HomeMc"];
  confirmation.hide();
  confirmation["hmeyes_Btn"].arm(Gesture::Click, [this] { hmeyes_Fun(); });
  confirmation["hmeno_Btn"].arm(Gesture::Click, [this] { hmeno_Fun(); });
  ads_["NewGameMc"].hide();
}

void Hosting::LoadCompleteFun() {
  const int number = ads_.vars.ntmc;
  std::unique_ptr<GameContract> game = ads_.nArr[number]({
      .platform = ads_.platform,
      .ListenerFun = [this] { ads_.ListenerFun(); },
      .openMoreGames = [this] { ads_.morebtn_fun(); },
      .confirmNewGame = [this](Action begin) { askBeforeNewGame(std::move(begin)); },
  });
  ads_.currentSWF = &ads_["red"].addChild(std::move(game), numbered("Game", number));
  // A game fills the window, though its pictures may leave gaps where its bar covers them: the
  // select page beneath it is not drawn.
  ads_.currentSWF->setCoversStage(true);
  ads_.currentSWF->gotoAndStop(GameContract::kStartPage);

  // Input stays off until ListenerCallFun turns it back on and wires the buttons of the start
  // page.
  ads_.DisabledFunc();
  ads_.after(kSettleTime, [this] { ListenerCallFun(); });
}

void Hosting::ListenerCallFun() {
  ads_.EnabledFunc();
  ads_.ListenerFun();
}

void Hosting::nc_Fun() {
  // Play is interrupted before the question appears, so time spent answering it is not counted.
  ads_.interruptPlay();
  // The promise depends on the stores at this moment: only lasting saves show the frame that says
  // the game is kept.
  const bool lasts = ads_.platform.stores.saving() == Stores::Saving::Lasting;
  ads_["HomeMc.promise"].gotoAndStop(lasts ? kSavedWhenLeft : kNotSaved);
  ads_["HomeMc"].show();
}

void Hosting::askBeforeNewGame(Action begin) {
  Clip& question = ads_["NewGameMc"];
  question.show();
  // The handler owns `begin`, because the caller's copy is gone by the time the player answers.
  question["yes_Btn"].arm(Gesture::Click, [&question, begin = std::move(begin)] {
    question.hide();
    begin();
  });
  question["no_Btn"].arm(Gesture::Click, [&question] { question.hide(); });
}

void Hosting::hmeyes_Fun() {
  ads_["HomeMc"].hide();
  endPlay();
  // Saving has to come before the removal, which destroys the game and clears `currentSWF`.
  ads_.saveGame();
  removeGame();
}

void Hosting::hmeno_Fun() {
  ads_["HomeMc"].hide();
  // The confirmation can also be opened before play has begun, and then there are no clocks to
  // restart.
  if (ads_.currentSWF->gametimeStart) ads_.clocks.start();
}

void Hosting::NextLev_fun() {
  endPlay();
  removeGame();
  // `ntmc` still holds the number of the game just left: after 3 comes 4, and after 10 the player
  // stays on the select page.
  if (ads_.vars.ntmc < kGameCount) ads_.select.m_load(ads_.vars.ntmc + 1);
}

void Hosting::endPlay() {
  ads_.interruptPlay();
  ads_.platform.device.stopAllSounds();
  GameContract& game = *ads_.currentSWF;
  game.mutStart = game.gametimePause = game.gametimeStart = false;
  game.bg_mut = game.ef_mut = false;
  ads_.vars.monopen = false;
}

void Hosting::removeGame() {
  // The game's delays, tweens and scripts end with it.
  ads_["red"].removeChild(*ads_.currentSWF);
  ads_.currentSWF = nullptr;
  ads_.select.reopen();
  ads_.offer.reset();
  // Called after `currentSWF` is cleared, so that it finds no game and hides the countdown.
  ads_.clocks.showCountdownDuringPlay();
}

}  // namespace nightlatch
