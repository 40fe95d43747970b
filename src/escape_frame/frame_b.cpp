#include "escape_frame/frame_b.h"

namespace nightlatch {
namespace {

constexpr Point kZoomPoint{415, 217};
constexpr double kEntryY = 100;

}  // namespace

void FrameB::flyIn(Clip& slot, Action landed) {
  saveAfterEvent();
  slot.setY(kEntryY);
  const auto settle = [this, landed = std::move(landed)] {
    bar().content().after(landing_.pause, landed);
  };
  zoom({.from = pointerPosition(), .to = kZoomPoint, .scale = 2}, [this, settle] {
    parkCalled();
    bar().content().tween(400ms, {.y = landing_.contentY, .easing = Easing::SineIn}, settle);
  });
}

void FrameB::seatSlot(Clip& slot, Point marker) {
  slot.setX(marker.x);
  slot.tween(300ms, {.y = marker.y});
}

void FrameB::pressSlot(int item) {
  bar().select(item);
  if (itemCloseUps().openFor(item)) bar().deselect(item);
}

/// A use that was cut short, by leaving the view or the app, must not keep its item from the bar.
void FrameB::refreshForm(Clip& /*view*/) { bar().settleAll(); }

}  // namespace nightlatch
