/*
 * Registers for the platform's activation, deactivation and key events. Going away silences the
 * game, stops its clocks and saves; returning undoes this through onResume, unless something else
 * still holds play.
 */
#include "launcher/life_cycle.h"

#include "launcher/ads.h"

namespace nightlatch {

void LifeCycle::setUp() {
  Platform::Listeners& listeners = ads_.platform.listeners;
  listeners.activated = [this] {
    handleActivate();
    onResume();
  };
  listeners.deactivated = [this] { handleDeactivate(); };
  listeners.keyPressed = [this](Key) { handleKeys(); };
}

void LifeCycle::handleActivate() { ads_.platform.device.keepScreenAwake(); }

void LifeCycle::handleKeys() { ads_.saveGame(); }

void LifeCycle::handleDeactivate() {
  if (GameContract* game = ads_.currentSWF) {
    ads_.platform.device.stopAllSounds();
    if (game->gametimeStart) {
      game->timedeactive = true;
      ads_.clocks.stop();
    }
    ads_.saveGame();
  }
  if (ads_.showsMain()) ads_.timedeactive = true;
}

void LifeCycle::onResume() {
  if (GameContract* game = ads_.currentSWF) {
    // An open walkthrough offer or a missing network keeps play held after the return.
    const bool heldElsewhere = ads_.vars.Hint_clicked || ads_.vars.monVal;
    if (game->timedeactive && game->gametimeStart && !heldElsewhere) {
      ads_.resumeMusic();
      // With the sound panel open the music comes back, but the clocks wait until the panel is
      // closed.
      if (!game->gametimePause) ads_.clocks.start();
    }
    // Cleared even if play stays held, or NetworkWatch::resumePlay would later refuse to resume
    // it.
    game->timedeactive = false;
  }
  // Must precede resumeLoading(), since the loader's later frames test this flag.
  ads_.timedeactive = false;
  ads_.offer.returned();
  ads_.select.resumeLoading();
}

}  // namespace nightlatch
