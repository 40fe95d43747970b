/*
 * Builds locked animations and chains of steps out of frame scripts. script() places the stops and
 * input switches of a stretch, perform() starts it, and ViewObject keeps the rest frame that links
 * one step to the next.
 */
#include "escape_frame/objects/view_object.h"

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

void stopOn(Clip& clip, int frame) {
  clip.onFrame(frame, [&clip] { clip.stop(); });
}

}  // namespace

void script(Clip& clip, const Plays& plays) {
  GameBase& game = GameBase::of(clip);
  stopOn(clip, 1);
  if (plays.lockAt != 0) clip.onFrame(plays.lockAt, [&game] { game.DisabledFunc(); });
  if (plays.unlockAt != 0) clip.onFrame(plays.unlockAt, [&game] { game.EnabledFunc(); });
  stopOn(clip, plays.restAt);
}

void perform(Clip& clip, const Plays& plays) {
  if (plays.from == 0) {
    clip.gotoAndStop(plays.restAt);
  } else {
    clip.gotoAndPlay(plays.from);
  }
}

void performLocked(Clip& clip, const Plays& plays) {
  // playsFreely(5, 20) has no unlock frame that could switch input on again, so it is done here.
  if (plays.lockAt == 0 && plays.unlockAt == 0) GameBase::of(clip).EnabledFunc();
  perform(clip, plays);
}

void perform(Clip& clip, const Prelude& prelude, const Plays& plays) {
  if (prelude.clip.empty()) {
    perform(clip, plays);
    return;
  }
  Clip& child = clip[prelude.clip];
  script(child, prelude.plays);
  child.onFrame(prelude.plays.restAt, [&clip, plays] { perform(clip, plays); });
  perform(child, prelude.plays);
}

ViewObject::ViewObject(Clip& clip) : clip_(clip), game_(GameBase::of(clip)) { stopOn(clip, 1); }

void ViewObject::restOn(const FrameRef& frame) {
  restFrame_ = clip_.frameNumber(frame);
  stopOn(clip_, restFrame_);
}

void ViewObject::follow(const Plays& plays) {
  script(clip_, plays);
  restFrame_ = plays.restAt;
  lastPlays_ = plays;
}

void ViewObject::await(const bool& done, const Plays& plays, Action arm) {
  // `done` is kept by reference, so it is read afresh each time the frame is reached.
  whenResting([&clip = clip_, &done, restAt = plays.restAt, arm = std::move(arm)] {
    if (done) {
      clip.gotoAndStop(restAt);
    } else if (arm) {
      arm();
    }
  });
  // Has to come last: from rest frame 1 and {2, 34, 35}, the script above goes on frame 1 and the
  // next step waits on 35.
  follow(plays);
}

}  // namespace nightlatch
