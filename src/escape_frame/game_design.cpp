/*
 * Builds ready-made settings for how a bar scrolls and how a picked-up item flies, and lets
 * callers place or tween a clip along an axis chosen at run time. In the scrollers a negative
 * amount carries content onwards to later places and a positive one carries it back.
 */
#include "escape_frame/game_design.h"

#include <algorithm>
#include <stdexcept>

namespace nightlatch {

void setAlong(Clip& clip, Axis axis, double value) {
  if (axis == Axis::Across) {
    clip.setX(value);
  } else {
    clip.setY(value);
  }
}

TweenTo tweenAlong(Axis axis, double value, Easing easing) {
  TweenTo to{.easing = easing};
  (axis == Axis::Across ? to.x : to.y) = value;
  return to;
}

InventoryScroller InventoryScroller::byPages(int pages, double page) {
  // Three pages of 320.5 give -641, two steps from the first page at 0.
  const double last = -(pages - 1) * page;
  return {
      .buttons = {{"mov_up1", Gesture::Press, -page, last}, {"mov_dwn", Gesture::Press, page, 0}},
      .time = 1000ms};
}

InventoryScroller InventoryScroller::bySteps() {
  constexpr double kStep = 347;
  return {.buttons = {{"Up_Arr", Gesture::Press, -kStep, -1300},
                      {"Down_Arr", Gesture::Click, kStep, 20}},
          .time = 500ms};
}

const ScrollButton& InventoryScroller::onwards() const {
  // The sign of by picks the button, not its place in the list; a scroller without buttons throws.
  const auto button = std::ranges::find_if(buttons, [](const ScrollButton& b) { return b.by < 0; });
  if (button == buttons.end()) throw std::logic_error("a scroller without a button onwards");
  return *button;
}

const ScrollButton& InventoryScroller::back() const {
  const auto button = std::ranges::find_if(buttons, [](const ScrollButton& b) { return b.by > 0; });
  if (button == buttons.end()) throw std::logic_error("a scroller without a button back");
  return *button;
}

PickUpFlight PickUpFlight::zoomInPlace() {
  constexpr Point kMiddle{450, 217};
  return {.zoom = {.fromZoomPoint = true, .zoomPoint = kMiddle, .scale = 3},
          .seating = Seating{.axis = Axis::Across, .entry = 30},
          .barMove = BarMove{.axis = Axis::Across, .to = 0, .afterZoom = false},
          .furtherPiece = Zoom{.zoomPoint = kMiddle, .scale = 4}};
}

PickUpFlight PickUpFlight::riseFromBelow(double contentY, Duration pause) {
  return {
      .zoom = {.zoomPoint = {415, 217}, .scale = 2},
      .seating = Seating{.axis = Axis::Down, .entry = 100},
      .barMove = BarMove{.axis = Axis::Down, .to = contentY, .afterZoom = true, .pause = pause}};
}

PickUpFlight PickUpFlight::intoTheCorner() {
  return {.zoom = {.zoomPoint = {450, 217}, .scale = 4}, .endPoint = Point{40, 110}};
}

}  // namespace nightlatch
