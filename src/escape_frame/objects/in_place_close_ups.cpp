#include "escape_frame/objects/in_place_close_ups.h"

#include "escape_frame/game_base.h"

namespace nightlatch {

InPlaceCloseUps::InPlaceCloseUps(Clip& room, int count, Duration openingDelay, Clip* ownDownButton)
    : room_(room),
      game_(GameBase::of(room)),
      downButton_(ownDownButton != nullptr ? *ownDownButton : game_["Down_btn"]),
      count_(count),
      openingDelay_(openingDelay) {
  game_.navigation().setCloseUps(*this, room_);
  room_.stop();
  // As a script, so that the close-ups have been furnished by the time one of them reopens.
  room_.onFrame(1, [this] { setUp(); });
}

void InPlaceCloseUps::setUp() {
  MoveFun1();
  const int saved = game_.record().TopCount;
  if (saved >= 1 && saved <= count_ && reopensOnResume(saved)) {
    setFun(saved);
  } else {
    forgetOpenSpot();
  }
}

void InPlaceCloseUps::MoveFun1() {
  for (int spot = 1; spot <= count_; ++spot) setArmed(spot, live(spot));
}

void InPlaceCloseUps::setArmed(int spot, bool armed) {
  opener(spot).disarm();
  showArmed(opener(spot), armed);
  if (armed) opener(spot).arm(Gesture::Click, [this, spot] { open(spot); });
}

void InPlaceCloseUps::open(int spot) {
  GameRecord& record = game_.record();
  if (record.HitClip) return;
  record.TopCount = spot;
  record.HitClip = true;
  game_.afterLockedDelay(openingDelay_, [this, spot] { setFun(spot); });
}

void InPlaceCloseUps::setFun(int spot) {
  game_.record().HitClip = true;
  game_.navigation().showControls();
  setArmed(spot, false);
  closeUp(spot).raiseToTop();
  closeUp(spot).gotoAndStop(openFrame(spot));
}

void InPlaceCloseUps::endFun() {
  for (int spot = 1; spot <= count_; ++spot) {
    closeUp(spot).setInputLocked(false);  // a puzzle may have been closed in the middle of a move
    closeUp(spot).gotoAndStop(1);
  }
  endFun1();
}

void InPlaceCloseUps::endFun1() {
  for (int spot = 1; spot <= count_; ++spot) closeUp(spot).restoreDepth();
  forgetOpenSpot();
  downButton_.gotoAndStop(1);  // the close-up may have given it a look of its own
  game_.navigation().showControls();
  MoveFun1();
}

void InPlaceCloseUps::forgetOpenSpot() {
  game_.record().TopCount = 0;
  game_.record().HitClip = false;
}

}  // namespace nightlatch
