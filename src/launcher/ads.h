#pragma once

#include "launcher/adverts.h"
#include "launcher/game_contract.h"
#include "launcher/game_select.h"
#include "launcher/hosting.h"
#include "launcher/life_cycle.h"
#include "launcher/my_var.h"
#include "launcher/network_watch.h"
#include "launcher/play_clocks.h"
#include "launcher/rating.h"
#include "launcher/save_notice.h"
#include "launcher/settings.h"
#include "launcher/sound_panel.h"
#include "launcher/walkthrough_offer.h"

namespace nightlatch {

/// The launcher: the app's top timeline. It moves only forward, through the splash, the title page
/// and the second page to "main", where games are chosen and hosted.
///
/// It holds what its parts share. Each part looks after one concern, and reaches the others here.
class Ads : public Clip {
 public:
  Ads(Platform& platformToUse, GameTable games, Settings settingsToUse);

  bool showsMain() const { return label() == kMain; }
  /// The hosted game shows its final page.
  bool showsFinalPage() const;
  /// A game is in play, or has shown its first view.
  bool playHasBegun() const { return vars.monopen || (currentSWF != nullptr && currentSWF->once); }

  /// Input of the whole launcher, with its dialogs and the hosted game, on and off.
  void EnabledFunc() { setInputLocked(false); }
  void DisabledFunc() { setInputLocked(true); }
  /// Wires whichever of the launcher's buttons the hosted game shows.
  void ListenerFun();

  /// Stops the clocks, and ends any drag, for a dialog that is about to cover the game.
  void interruptPlay();
  /// Of the hosted game, if there is one.
  void saveGame();
  /// Of the hosted game, unless the player has turned it off.
  void resumeMusic();
  void playSound(std::string_view name);
  /// Opens the page that lists the games.
  void morebtn_fun() { platform.openLink(settings.moreGamesLink); }

  Platform& platform;
  const Library& art;
  const Settings settings;
  const GameTable nArr;  ///< the games that the app holds

  MyVar vars;
  GameContract* currentSWF = nullptr;  ///< the hosted game
  Clip* tmc = nullptr;                 ///< the select button of the game loading or hosted
  bool gametimeStart = false;          ///< the second page has been passed
  bool timedeactive = false;           ///< the app is in the background on "main"
  bool gameInterPause = false;         ///< the network was lost on "main" and has not returned
  bool hasWifi = false;                ///< the last check found a network

  Adverts adverts{*this};
  Rating rating{*this};
  GameSelect select{*this};
  Hosting hosting{*this};
  PlayClocks clocks{*this};
  SoundPanel soundPanel{*this};
  WalkthroughOffer offer{*this};
  NetworkWatch network{*this};
  LifeCycle lifeCycle{*this};
  SaveNotice saveNotice{*this};

 private:
  static constexpr const char* kMain = "main";

  void setUpSplash();
  void setUpTitlePage();
  void setUpSecondPage();
  void setUpMain();
  void wireMoreAndRate();
};

}  // namespace nightlatch
