/*
 * Draws one disturbance at random and carries it out on a Player: a burst of touches, or one of
 * six things that happen to the app as a whole. Touches are aimed by collecting the armed clips
 * under the stage root and picking among them, with some strays. The draws come from the one Dice
 * handed in, so adding or reordering a draw changes what a given seed leads to. Deeds that need a
 * button go through tapSoon, which gives up quietly when the button cannot be had, while a failed
 * resume throws.
 */
#include "playtest/mischief.h"

#include <array>

#include "playtest/reach.h"
#include "playtest/wayfinding.h"

namespace nightlatch::playtest {
namespace {

constexpr std::size_t kLongestBurst = 40;

// A hidden clip ends the search of its whole branch. A clip that is off the stage is left out
// itself, but its children are still looked at.
void collectArmed(const Clip& clip, std::vector<const Clip*>& armed) {
  if (!clip.visible()) return;
  if (clip.armed() && !clip.stageBounds().intersection(kStage).empty()) armed.push_back(&clip);
  for (const auto& child : clip.children()) collectArmed(*child, armed);
}

std::string describe(Point point) {
  return numbered("(", static_cast<int>(point.x)) + numbered(", ", static_cast<int>(point.y)) + ")";
}

class Mischief {
 public:
  Mischief(Player& player, Dice& dice) : player_(player), dice_(dice) {}

  void doOne() {
    // A burst comes up 40 times in 100, and each of these six about 10 times in 100.
    const std::array<Action, 6> others{
        [this] { backgroundAndRestart(); }, [this] { player_.restart(); },
        [this] { homeAndResume(); },        [this] { useSoundPanel(); },
        [this] { loseNetwork(); },          [this] { glanceAway(); }};
    // There are far more bursts to try than there are of the others.
    dice_.chance(0.4) ? burst() : others[dice_.below(others.size())]();
    // A touch may have left the finger down, and the caller is promised that it is up.
    player_.release();
  }

 private:
  /// Milliseconds, the length of a tap, or that of an animation.
  Duration pause() {
    // Drawing the limit first, and then a time up to it, favours short pauses: a flat draw up to
    // 2s would seldom land below 30ms.
    constexpr std::array<Duration, 5> kLongest{3ms, 30ms, 250ms, 1s, 2s};
    return dice_.upTo(kLongest[dice_.below(kLongest.size())]);
  }

  /// Mostly on something armed. That may be locked or covered just now: fingers do not wait.
  Point aim() {
    std::vector<const Clip*> armed;
    collectArmed(player_.session().stage().root(), armed);
    if (armed.empty() || dice_.chance(0.15)) return dice_.within(kStage);
    const Clip* clip = armed[dice_.below(armed.size())];
    // Up to four redraws, then whatever came last is taken. If three in four armed clips are not
    // worth a tap, about 24 in 100 aims still end on one (0.75 to the fifth).
    for (int tries = 0; tries < 4 && !worthATap(*clip); ++tries) {
      clip = armed[dice_.below(armed.size())];
    }
    // The overlap cannot be empty here, since collectArmed left such clips out.
    return dice_.within(clip->stageBounds().intersection(kStage));
  }

  /// The launcher's buttons are always there, and would get most of the taps.
  bool worthATap(const Clip& clip) {
    const std::string& name = clip.name();
    if (name == "hm_btn" || name == "mute_btn" || name == "walk_btn") return false;
    // Under a lock no point may reach the clip, so it is enough that the game holds it.
    return player_.inputLocked() ? player_.game().holds(clip)
                                 : reaches(clip.stageBounds().centre(), clip);
  }

  void touch() {
    const Point point = aim();
    // Looked up and noted before the press, because the press may change what lies at the point.
    const Clip* target = player_.session().stage().pointer().targetAt(point);
    player_.note("touch " + (target != nullptr ? target->path() : "nothing") + " at " +
                 describe(point));
    player_.press(point);
    // The press may have ended the game, and aim() can call player_.game(), which throws when none
    // is hosted.
    if (player_.inPlay() && dice_.chance(0.25)) {
      const Point end = aim();
      player_.note("drag to " + describe(end));
      player_.slideTo(end, pause());
    }
    if (dice_.chance(0.3)) player_.wait(pause());
    // Now and then the release never comes.
    if (dice_.chance(0.95)) player_.release();
  }

  void burst() {
    // In the other three bursts out of ten, a finger that is still down stays down into the first
    // touch.
    if (dice_.chance(0.7)) player_.release();
    for (int left = 1 + dice_.below(kLongestBurst); left > 0 && player_.inPlay(); --left) {
      touch();
      player_.wait(pause());
    }
  }

  void backgroundAndRestart() {
    player_.background();
    // Read before the restart, while the game is still hosted. Only when it is set must the game
    // be resumable.
    const bool saved = player_.game().once;
    player_.restart();
    if (saved) resume();
  }

  void homeAndResume() {
    player_.release();
    if (!tapSoon("hm_btn")) return;
    player_.wait(pause());
    player_.waitForInput();
    if (player_.game().once && tapSoon("launcher.HomeMc.hmeyes_Btn")) resume();
  }

  void useSoundPanel() {
    player_.release();
    if (!tapSoon("mute_btn")) return;
    if (dice_.chance(0.5)) tapSoon("launcher.mute_bg.bg_snd");
    if (dice_.chance(0.5)) tapSoon("launcher.mute_bg.e_snd");
    player_.wait(pause());
  }

  void loseNetwork() {
    player_.note("lose the network");
    player_.session().setOnline(false);
    player_.wait(pause());
    if (dice_.chance(0.3)) burst();
    player_.note("regain the network");
    player_.session().setOnline(true);
    // The app may have exited while offline; what follows needs it running.
    if (player_.session().device.exited) player_.restart();
  }

  void glanceAway() {
    player_.background();
    player_.wait(pause());
    player_.foreground();
  }

  /// Taps at the first chance, unless the game ends or keeps the button covered.
  bool tapSoon(const std::string& path) {
    player_.waitForInput();
    if (!player_.inPlay() || !player_.canTap(path)) return false;
    player_.tap(path);
    return true;
  }

  void resume() {
    if (enterGame(player_) == Entry::NewGame) throw Failure("the saved game cannot be resumed");
  }

  Player& player_;
  Dice& dice_;
};

}  // namespace

void disturb(Player& player, Dice& dice) { Mischief(player, dice).doOne(); }

}  // namespace nightlatch::playtest
