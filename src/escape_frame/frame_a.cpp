/*
 * Zooms a new item's picture in the middle of the screen while its slot waits at the side, and
 * makes a press on a slot both select the item and open its close-up.
 */
#include "escape_frame/frame_a.h"

namespace nightlatch {
namespace {

constexpr Point kZoomPoint{450, 217};
constexpr double kEntryX = 30;

}  // namespace

void FrameA::flyIn(Clip& slot, Action landed) {
  saveAfterEvent();
  slot.setX(kEntryX);
  bar().content().tween(400ms, {.x = 0, .easing = Easing::SineIn});
  zoom({.from = kZoomPoint, .to = kZoomPoint, .scale = 3}, std::move(landed));
}

void FrameA::flyInFurtherPiece(int item) {
  beginFlight(item);
  zoom({.from = pointerPosition(), .to = kZoomPoint, .scale = 4}, [this, item] {
    // The new count shows only when the picture has finished its zoom.
    bar().showCount(item);
    endFlight();
  });
}

void FrameA::seatSlot(Clip& slot, Point marker) {
  slot.setY(marker.y);
  slot.tween(300ms, {.x = marker.x});
}

void FrameA::pressSlot(int item) {
  bar().select(item);
  itemCloseUps().openFor(item);
}

}  // namespace nightlatch
