/*
 * Turns raw touches into gestures on clips and carries a dragged clip along. Each press, release
 * or cancel runs as one stage event, so clips removed by a handler are destroyed only after it.
 * Tokens tell whether the remembered clips and owners still live.
 */
#include "platform/display/pointer.h"

#include <utility>

#include "platform/display/hit_test.h"
#include "platform/display/stage.h"

namespace nightlatch {

void Pointer::press(Point point) {
  if (down_) cancel();  // its release never came
  stage_.runEvent([&] {
    // Taken out before it runs, so it runs once and may itself set another. The target is looked
    // up afterwards and reflects whatever it changed.
    if (const Action first = std::exchange(beforePress_, {});
        first && !beforePressOwner_.expired()) {
      first();
    }
    down_ = true;
    position_ = point;
    pressed_ = targetAt(point);
    pressedLife_ = pressed_ != nullptr ? pressed_->token() : Owner::Token{};
    bubble(pressed_, Gesture::Press);
  });
}

void Pointer::move(Point point) { follow(point); }

void Pointer::release(Point point) {
  // A release with no press before it, or after a cancel, does nothing.
  if (!std::exchange(down_, false)) return;
  stage_.runEvent([&] {
    follow(point);
    endDrag(DragEnd::Released);
    bubble(targetAt(point), Gesture::Release);
    // The target is looked up again, because the handlers just run may have changed what lies
    // there.
    if (!pressedLife_.expired() && targetAt(point) == pressed_) bubble(pressed_, Gesture::Click);
  });
}

void Pointer::cancel() {
  down_ = false;
  stage_.runEvent([&] { cancelDrag(); });
}

Cursor Pointer::cursor() const {
  if (dragging() && drag_->hidesCursor) return Cursor::Hidden;
  for (const Clip* clip = targetAt(position_); clip != nullptr; clip = clip->parent()) {
    if (clip->buttonLook()) return Cursor::Hand;
  }
  return Cursor::Arrow;
}

Clip* Pointer::targetAt(Point point) const {
  Clip* target = clipAt(stage_.root(), point);
  for (const Clip* clip = target; clip != nullptr; clip = clip->parent()) {
    // A lock on any ancestor blocks the point altogether; the search does not go on to clips
    // beneath.
    if (clip->inputLocked()) return nullptr;
  }
  return target;
}

void Pointer::beforeNextPress(const Owner& owner, Action action) {
  beforePressOwner_ = owner.token();
  beforePress_ = std::move(action);
}

void Pointer::beginDrag(const Owner& owner, Drag drag) {
  // The old drag hears of its end before the new one is stored.
  cancelDrag();
  dragOwner_ = owner.token();
  carriedLife_ = drag.carried != nullptr ? drag.carried->token() : Owner::Token{};
  drag_ = std::move(drag);
  pressedLife_.reset();  // a drag is no click
  follow(position_);
}

void Pointer::follow(Point point) {
  position_ = point;
  if (!dragging() || carriedLife_.expired()) return;
  drag_->carried->setPosition(drag_->carried->parent()->fromStage(point));
}

void Pointer::endDrag(DragEnd end) {
  const bool heard = dragging();
  // Cleared before the callback runs, so that the callback may begin another drag.
  const std::optional<Drag> drag = std::exchange(drag_, std::nullopt);
  if (heard && drag->ended) drag->ended(end);
}

void Pointer::bubble(Clip* target, Gesture gesture) {
  for (Clip* clip = target; clip != nullptr; clip = clip->parent()) {
    if (clip->alive()) clip->notify(gesture);
  }
}

}  // namespace nightlatch
