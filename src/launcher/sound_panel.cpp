/*
 * Slides the sound panel in and out and switches the hosted game's music and effects. The settings
 * live in the game, so the switches and the game's own button are redrawn from its flags after
 * each change. Input is off during a slide and comes back in mutTween.
 */
#include "launcher/sound_panel.h"

#include "launcher/ads.h"

namespace nightlatch {
namespace {

constexpr Point kShown{0, 0};
constexpr Point kResting{0, -650};
constexpr Duration kSlideTime = 20ms;

// Frames of a switch.
constexpr int kOn = 1;
constexpr int kOff = 2;

// Frames of the game's sound button: all on, then one more for music off and two for effects off.
constexpr int kAllOn = 1;
// The steps add up to a frame of their own for each combination: 1 all on, 2 music off, 3 effects
// off, 1 + 1 + 2 = 4 both off.
constexpr int kMusicOffStep = 1;
constexpr int kEffectsOffStep = 2;

}  // namespace

void SoundPanel::setUp() {
  Clip& panel = ads_["mute_bg"];
  panel["cls"].arm(Gesture::Click, [this] { cls_fun(); });
  panel["bg_snd"].arm(Gesture::Click, [this] { bg_fun(); });
  panel["e_snd"].arm(Gesture::Click, [this] { e_fun(); });
  ads_.rating.wire(panel["rateBtn"], Gesture::Press);
}

void SoundPanel::muteFun() {
  GameContract& game = *ads_.currentSWF;
  // A tap during a slide is ignored.
  if (game.mutStart) return;
  // `gametimePause` lasts until the panel is closed, and keeps a returning app or network from
  // restarting the clocks behind it.
  game.mutStart = game.gametimePause = true;
  ads_.interruptPlay();
  // Set before the slide, so the panel arrives showing this game's settings and not those of the
  // last one.
  showSwitches();
  slideTo(kShown);
}

void SoundPanel::cls_fun() {
  if (ads_.currentSWF == nullptr) return;
  GameContract& game = *ads_.currentSWF;
  ads_.clocks.start();
  ads_["mute_bg.cls"].nextFrame();
  game.mutStart = game.gametimePause = false;
  slideTo(kResting);
}

void SoundPanel::bg_fun() {
  GameContract& game = *ads_.currentSWF;
  game.bg_mut = !game.bg_mut;
  if (game.bg_mut) ads_.platform.device.stopAllSounds();
  ads_.resumeMusic();
  showSwitches();
}

void SoundPanel::e_fun() {
  ads_.currentSWF->ef_mut = !ads_.currentSWF->ef_mut;
  showSwitches();
}

void SoundPanel::showSwitches() {
  ads_["mute_bg.bg_snd"].gotoAndStop(ads_.currentSWF->bg_mut ? kOff : kOn);
  ads_["mute_bg.e_snd"].gotoAndStop(ads_.currentSWF->ef_mut ? kOff : kOn);
  showButton();
}

void SoundPanel::showButton() {
  GameContract& game = *ads_.currentSWF;
  Clip* button = game.find("mute_btn");
  // Not every frame of a game holds the button.
  if (button == nullptr) return;
  button->gotoAndStop(kAllOn + (game.bg_mut ? kMusicOffStep : 0) +
                      (game.ef_mut ? kEffectsOffStep : 0));
}

void SoundPanel::slideTo(Point position) {
  ads_.DisabledFunc();
  ads_["mute_bg"].glideTo(position, kSlideTime, [this] { mutTween(); });
}

void SoundPanel::mutTween() {
  ads_.currentSWF->mutStart = false;
  ads_.EnabledFunc();
}

}  // namespace nightlatch
