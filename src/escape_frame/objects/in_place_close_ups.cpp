#include "escape_frame/objects/in_place_close_ups.h"

#include "escape_frame/game_base.h"

namespace nightlatch {

InPlaceCloseUps::InPlaceCloseUps(Clip& room, int count, Duration openingDelay, Clip* ownDownButton,
                                 Placing placing)
    : room_(room),
      game_(GameBase::of(room)),
      downButton_(ownDownButton != nullptr ? *ownDownButton : game_["Down_btn"]),
      count_(count),
      openingDelay_(openingDelay),
      placing_(placing) {
  room_.stop();
  // As a script, so that the close-ups have been furnished by the time one of them reopens.
  room_.onFrame(1, [this] { setUp(); });
}

void InPlaceCloseUps::setUp() {
  MoveFun1();
  if (placing_ == Placing::Nested) return;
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
  if (!game_.overlays().freeToOpenIn(room_)) return;
  saveSpot(spot);
  noteOpen(spot);  // while it opens, too
  game_.afterLockedDelay(openingDelay_, [this, spot] { setFun(spot); });
}

void InPlaceCloseUps::noteOpen(int spot) {
  std::vector<std::reference_wrapper<bool>> savedAs;
  if (placing_ == Placing::InTheView) savedAs.emplace_back(game_.record().HitClip);
  game_.overlays().open({.kind = Overlay::Kind::CloseUp,
                         .shownBy = &closeUp(spot),
                         .closer = game_.pathOf(downButton_),
                         .blocks = {.moves = true, .book = true},
                         .savedAs = std::move(savedAs),
                         .close = [this] { endFun(); },
                         .finished = [this] { endFun1(); }});
}

void InPlaceCloseUps::saveSpot(int spot) {
  if (placing_ == Placing::InTheView) game_.record().TopCount = spot;
}

void InPlaceCloseUps::setFun(int spot) {
  noteOpen(spot);
  game_.navigation().showControls();
  setArmed(spot, false);
  closeUp(spot).raiseToTop();
  coverRoomBeside(&closeUp(spot));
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
  for (int spot = 1; spot <= count_; ++spot) {
    closeUp(spot).restoreDepth();
    game_.overlays().closed(closeUp(spot));
  }
  coverRoomBeside(nullptr);
  saveSpot(0);
  downButton_.gotoAndStop(1);  // the close-up may have given it a look of its own
  game_.navigation().showControls();
  MoveFun1();
}

void InPlaceCloseUps::forgetOpenSpot() {
  saveSpot(0);
  for (int spot = 1; spot <= count_; ++spot) game_.overlays().unsaved(closeUp(spot));
}

void InPlaceCloseUps::showOpen(int spot) {
  saveSpot(spot);
  setFun(spot);
}

void InPlaceCloseUps::coverRoomBeside(const Clip* open) {
  // What the close-up leaves in sight, at the scale of the room, must not act beneath it.
  for (const auto& child : room_.children()) {
    if (child.get() != open) child->setInputLocked(open != nullptr);
  }
}

}  // namespace nightlatch
