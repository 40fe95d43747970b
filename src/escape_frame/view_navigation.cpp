#include "escape_frame/view_navigation.h"

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

constexpr double kDimmed = 0.35;
using Blocks = Overlay::Blocks;

/// A button need only be placed by the art if it is ever shown.
void showIfPlaced(const Clip& game, std::string_view button, bool visible) {
  if (Clip* clip = visible ? &game[button] : game.find(button)) clip->setVisible(visible);
}

}  // namespace

void ViewNavigation::addRooms(std::initializer_list<RoomView> rooms) {
  for (const RoomView& room : rooms) add({room});
}

void ViewNavigation::addCloseUps(const std::string& room,
                                 std::initializer_list<CloseUpView> closeUps) {
  for (const auto& [label, hotspot, furnish, closedBy, openedBy] : closeUps) {
    add({RoomView{label, furnish}, room, hotspot, closedBy, openedBy});
  }
}

void ViewNavigation::add(View view) {
  const View& added = views_.emplace_back(std::move(view));
  game_.onFrame(added.label, [this, &added] { game_.showView(added); });
}

bool ViewNavigation::isView(int frame) const {
  return std::ranges::any_of(
      views_, [&](const View& view) { return game_.frameNumber(view.label) == frame; });
}

const View& ViewNavigation::current() const {
  const auto view = std::ranges::find(views_, game_.label(), &View::label);
  if (view == views_.end()) throw std::logic_error(std::string(game_.label()) + " is no view");
  return *view;
}

void ViewNavigation::arm() {
  const Duration delay = game_.design().moveDelay;
  game_["Right_btn"].arm(Gesture::Press, [this, delay] { press(current().right, delay); });
  game_["Left_btn"].arm(Gesture::Press, [this, delay] { press(current().left, delay); });
  game_["Down_btn"].arm(Gesture::Press, [this] { pressDown(); });
  if (Clip* back = game_.find("next_bg")) back->arm(Gesture::Click, [this] { pressBack(); });
}

void ViewNavigation::showControls() {
  hideControls();
  const Overlays& open = game_.overlays();
  // The shut clue book takes no taps during a close-up, so it must not look as if it did.
  if (Clip* opener = game_.find("book.cc"))
    opener->setAlpha(open.blocks(&Blocks::book) ? kDimmed : 1);
  if (open.blocks(&Blocks::moves)) {
    if (const Overlay* closeUp = open.top(Overlay::Kind::CloseUp)) {
      closer_ = &game_[closeUp->closer];
      closerLife_ = closer_->token();
      closer_->show();
    }
    return;
  }
  const View& view = current();
  showIfPlaced(game_, "Right_btn", !view.right.empty() && allSet(view.rightNeeds));
  showIfPlaced(game_, "Left_btn", !view.left.empty());
  showIfPlaced(game_, "next_bg", !view.back.empty());
  showIfPlaced(game_, "Down_btn", !view.down.empty());
}

void ViewNavigation::hideControls() {
  for (const char* button : {"Right_btn", "Left_btn", "Up_btn", "Down_btn", "next_bg"}) {
    showIfPlaced(game_, button, false);
  }
  if (!closerLife_.expired()) closer_->hide();
}

void ViewNavigation::armHotspots() {
  for (const View& view : views_) {
    if (view.down != game_.label()) continue;
    Clip& hotspot = game_["view"][view.hotspot];
    const bool open = allSet(view.openedBy) && (view.closedBy.empty() || !allSet(view.closedBy));
    hotspot.disarm();
    hotspot.setInputEnabled(open);  // a spent hotspot covers nothing
    if (!open) continue;
    hotspot.arm(Gesture::Click, [this, &view] { moveTo(view.label, game_.design().moveDelay); });
  }
}

void ViewNavigation::setHotspotsVisible(bool visible) {
  for (const View& view : views_) {
    if (view.down == game_.label()) game_["view"][view.hotspot].setVisible(visible);
  }
}

void ViewNavigation::moveTo(const std::string& label, Duration delay) {
  game_.afterLockedDelay(delay, [this, label] { game_.gotoAndStop(label); });
}

void ViewNavigation::press(const std::string& target, Duration delay) {
  game_.playSound(game_.design().sounds.move);
  if (!target.empty()) moveTo(target, delay);
}

void ViewNavigation::pressDown() {
  const Duration delay = game_.design().downDelay;
  if (game_.overlays().isOpen(Overlay::Kind::CloseUp)) {
    game_.afterLockedDelay(delay, [this] { game_.overlays().closeNewest(Overlay::Kind::CloseUp); });
  } else {
    press(current().down, delay);
  }
}

void ViewNavigation::pressBack() {
  const bool covered = game_.overlays().blocks(&Blocks::backButton);
  press(covered ? "" : current().back, game_.design().moveDelay);
}

}  // namespace nightlatch
