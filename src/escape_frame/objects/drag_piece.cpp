/*
 * Moves a piece with the pointer until the drag ends, then accepts it at its place or sends it
 * home. A press on the piece starts the drag, and a script on every frame trails and fences it.
 * DragPiece builds a step on this: an accepted piece sets the flag, then the holder plays its
 * stretch.
 */
#include "escape_frame/objects/drag_piece.h"

#include "platform/display/hit_test.h"
#include "platform/display/stage.h"

namespace nightlatch {
namespace {

class DraggedPiece {
 public:
  DraggedPiece(Clip& holder, Dragging rules, Action placed)
      : holder_(holder),
        piece_(holder[rules.piece]),
        pointer_(holder.stage().pointer()),
        rules_(std::move(rules)),
        placed_(std::move(placed)),
        home_(piece_.position()) {
    piece_.arm(Gesture::Press, [this] { lift(); });
  }

 private:
  Point pointerPosition() const { return holder_.fromStage(pointer_.position()); }

  void lift() {
    escaped_ = false;
    piece_.setPosition(pointerPosition());
    // With an ease below 1 the pointer carries nothing, as follow() alone moves the piece.
    pointer_.beginDrag(piece_, {.carried = rules_.ease < 1 ? nullptr : &piece_,
                                .ended = [this](DragEnd end) { letGo(end); }});
    following_ = piece_.everyFrame([this] { follow(); });
    if (rules_.lifted) rules_.lifted();
  }

  void follow() {
    // At an ease of 0.25 a piece 40 away from a still pointer moves 10, then 7.5 of the remaining
    // 30.
    piece_.setPosition(piece_.position() + (pointerPosition() - piece_.position()) * rules_.ease);
    escaped_ = rules_.fenced && !fence().contains(piece_.position());
    // escaped_ is set by now, since letGo() reads it to tell leaving the fence from a miss.
    if (escaped_) pointer_.cancelDrag();
  }

  Rect fence() const {
    return Rect::between({holder_["k1"].x(), holder_["k3"].y()},
                         {holder_["k2"].x(), holder_["k4"].y()});
  }

  bool fits() const {
    const Clip& place = holder_[rules_.place];
    return rules_.fit == Dragging::Fit::Pixels ? shapesOverlap(piece_, place)
                                               : boxesOverlap(piece_["ss"], place["ss"]);
  }

  void letGo(DragEnd end) {
    // Otherwise follow() would go on pulling the piece after it is placed or sent home.
    holder_.stage().scheduler().cancel(following_);
    if (end == DragEnd::Released && fits()) {
      piece_.disarm();
      if (rules_.fit == Dragging::Fit::Pixels) piece_.hide();
      placed_();
      return;
    }
    piece_.setPosition(home_);
    if (!escaped_ && rules_.missed) rules_.missed();
  }

  Clip& holder_;
  Clip& piece_;
  Pointer& pointer_;
  // Declared after piece_, whose lookup needs rules.piece before the rules are moved from.
  Dragging rules_;
  Action placed_;
  Point home_;
  TimerId following_ = TimerId::None;
  bool escaped_ = false;
};

}  // namespace

void Dragging::arm(Clip& holder, Action placed) const {
  holder[piece].attach<DraggedPiece>(holder, *this, std::move(placed));
}

void DragPiece::install(ViewObject& object) const {
  object.await(placed, plays, [*this, &holder = object.clip()] {
    dragging.arm(holder, [&holder, &flag = placed, stretch = plays] {
      flag = true;
      perform(holder, stretch);
    });
  });
}

}  // namespace nightlatch
