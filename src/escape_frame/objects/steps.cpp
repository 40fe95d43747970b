/*
 * Turns each small step into scripts on the object's timeline. Those added by whenResting() run
 * each time the object reaches the current rest frame, the others on a frame the step names. From
 * and LockedAnimation move the rest frame, so the order of the steps decides where later ones act.
 * GameEnd also reads the last stretch that was followed.
 */
#include "escape_frame/objects/steps.h"

#include "escape_frame/game_base.h"

namespace nightlatch {

void From::install(ViewObject& object) const { object.restOn(frame); }

void StateClip::install(ViewObject& object) const {
  object.whenResting([&clip = object.clip(), states = states] {
    const auto state = std::ranges::find_if(states, [](const State& s) { return s.flag; });
    if (state != states.end()) clip.gotoAndStop(state->frame);
  });
}

void LockedAnimation::install(ViewObject& object) const {
  object.whenResting([&clip = object.clip(), plays = plays] { perform(clip, plays); });
  // Comes second, as it moves the rest frame on which the start was just scripted.
  object.follow(plays);
}

void OnFrame::install(ViewObject& object) const { object.clip().onFrame(frame, action); }

void ShownOnce::install(ViewObject& object) const {
  object.whenResting([&clip = object.clip(), *this] { clip[child].setVisible(flag); });
}

void ShownUntil::install(ViewObject& object) const {
  object.whenResting([&clip = object.clip(), *this] {
    Clip& shown = clip[child];
    shown.setVisible(!flag);
    shown.disarm();
  });
}

void SetsFlag::install(ViewObject& object) const {
  // Bound to the flag itself, so the script does not need this step to live on.
  object.clip().onFrame(frame, [&flag = flag] { flag = true; });
}

void ClosesItself::install(ViewObject& object) const {
  object.clip().onFrame(frame, [&game = object.game(), &clip = object.clip()] {
    // Unless it was shown finished, as its view was rebuilt.
    const Overlay* closeUp = game.overlays().holding(clip);
    if (closeUp == nullptr) return;
    // A copy, since the entry that holds the action may be erased while it runs.
    const Action finished = closeUp->finished;  // which closes it
    finished();
  });
}

void LetsTapsThrough::install(ViewObject& object) const {
  object.clip().onFrame(frame, [&clip = object.clip()] { clip.setInputEnabled(false); });
}

void OpensHotspots::install(ViewObject& object) const {
  object.clip().onFrame(frame, [&game = object.game()] { game.navigation().armHotspots(); });
}

void GameEnd::install(ViewObject& object) const {
  GameBase& game = object.game();
  // After a stretch {2, 34, 35}, the controls go on frame 2 and the game finishes on 35.
  game.expectTheEnd(object.clip(), object.lastPlays().from, object.lastPlays().restAt);
  object.clip().onFrame(object.lastPlays().from, [&game] { game.navigation().hideControls(); });
  object.whenResting([&game] { game.finish(); });
}

}  // namespace nightlatch
