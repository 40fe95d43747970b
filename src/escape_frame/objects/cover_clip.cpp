/*
 * Lets a tap set a clip playing: a cover that records its opening, a loose one that is armed
 * afresh at rest, and a replay that adds a return to its starting frame.
 */
#include "escape_frame/objects/cover_clip.h"

namespace nightlatch {
namespace {

void armForOneTap(Clip& area, Action tapped) {
  area.arm(Gesture::Click, [&area, tapped = std::move(tapped)] {
    // Disarmed before the action runs, so a second tap cannot start it again meanwhile.
    area.disarm();
    tapped();
  });
}

}  // namespace

void CoverClip::install(ViewObject& object) const {
  object.whenResting([*this, &clip = object.clip()] {
    // An opened cover is armed again while any flag of staysOpenOnce is unset.
    if (opened && allSet(staysOpenOnce)) {
      clip.gotoAndStop(plays.restAt);
      return;
    }
    armForOneTap(clip[area], [*this, &clip] {
      opened = true;
      perform(clip, prelude, plays);
      // A later step that is done already will have sent it past the open look.
      if (!flourish.empty() && clip.frame() <= plays.restAt) playHint(clip[flourish]);
    });
  });
  object.follow(plays);
}

void LooseCover::install(ViewObject& object) const {
  object.whenResting([*this, &clip = object.clip()] {
    armForOneTap(clip[area], [&clip, stretch = plays] { perform(clip, stretch); });
  });
  object.follow(plays);
}

void Replay::install(ViewObject& object) const {
  const int home = object.restFrame();
  LooseCover{area, plays}.install(object);
  object.whenResting([&clip = object.clip(), home] { clip.gotoAndStop(home); });
  // Comes after the LooseCover, whose install passes the stretch to follow, so that the home frame
  // is set last.
  object.restOn(home);
}

}  // namespace nightlatch
