#include "games/Game3/view_clip.h"

#include "escape_frame/game_base.h"
#include "escape_frame/objects/view_wrapper.h"

namespace nightlatch::game3 {

ViewClip& ViewClip::inside(Clip& view, std::vector<Object> objects) {
  Clip& room = view["dor"];
  ViewClip& closeUps = room.attach<ViewClip>(room, std::move(objects));
  Clip& downButton = ViewWrapper{.fullForm = true}.arm(view);
  GameBase::of(view).navigation().setCloseUps(closeUps, room, &downButton);
  return closeUps;
}

ViewClip::ViewClip(Clip& room, std::vector<Object> objects)
    : room_(room), game_(GameBase::of(room)), objects_(std::move(objects)) {
  room_.stop();
  // As a script, so that the objects have been furnished by the time one of them reopens.
  room_.onFrame(1, [this] {
    int& saved = game_.record().TopCount;
    if (saved != 0 && allSet(objects_.at(saved - 1).openedBy)) {
      showOpen(saved);
    } else {
      saved = 0;
      clipFuns1();
    }
  });
}

Clip& ViewClip::opener(int number) const {
  const std::string& hotArea = objects_[number - 1].opener;
  return hotArea.empty() ? object(number) : room_[hotArea];
}

void ViewClip::clipFuns1() {
  for (int number = 1; number <= count(); ++number) {
    const Object& gates = objects_[number - 1];
    opener(number).disarm();
    if (allSet(gates.openedBy) && !allSet(gates.closedBy)) {
      opener(number).arm(Gesture::Click, [this, number] { open(number); });
    }
  }
}

void ViewClip::open(int number) {
  if (game_.record().HitClip) return;
  game_.record().HitClip = true;
  game_.afterLockedDelay(20ms, [this, number] { showOpen(number); });
}

void ViewClip::showOpen(int number) {
  game_.record().HitClip = true;
  game_.record().TopCount = number;
  game_.navigation().showControls();
  opener(number).disarm();
  object(number).raiseToTop();
  object(number).gotoAndStop(objects_[number - 1].closeUpFrame);
}

void ViewClip::endFun() {
  for (int number = 1; number <= count(); ++number) {
    object(number).setInputLocked(false);  // the maze may have been closed during a move
    object(number).gotoAndStop(1);
  }
  endFun1();
}

void ViewClip::endFun1() {
  for (int number = 1; number <= count(); ++number) object(number).restoreDepth();
  game_.record().TopCount = 0;
  game_.record().HitClip = false;
  game_.navigation().showControls();
  clipFuns1();
}

void RoomLook::install(ViewObject& object) const {
  object.whenResting([*this, &clip = object.clip()] {
    Clip& look = clip["ss"];
    look.gotoAndStop(1 + static_cast<int>(std::ranges::count_if(stages, std::identity{})));
    if (allSet(stages)) look[reward].setVisible(!taken);
  });
}

}  // namespace nightlatch::game3
