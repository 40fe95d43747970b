/*
 * Shows a held item large on a frame of its own and brings the player back. openFor picks an entry
 * through windowFor, notes it in opening_, stores the current frame and jumps. The frame handler
 * that add registered then runs show, which records the overlay and arms the closer, and close
 * undoes this.
 */
#include "escape_frame/inventory/item_windows.h"

#include <algorithm>

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

constexpr const char* kCloser = "Close_btn";

}  // namespace

void ItemWindows::add(std::initializer_list<ItemWindow> windows) {
  for (const ItemWindow& window : windows) {
    // Tested before the push, since afterwards the label would be found in any case. Entries that
    // share a frame thus get one handler between them.
    const bool first = !isWindow(window.label);
    windows_.push_back(window);
    if (first) game_.onFrame(window.label, [this, label = window.label] { show(shownOn(label)); });
  }
}

bool ItemWindows::isWindow(std::string_view label) const {
  return std::ranges::count(windows_, label, &ItemWindow::label) > 0;
}

const ItemWindow* ItemWindows::windowFor(int item) const {
  if (isWindow(game_.label()) || game_.overlays().blocks(&Overlay::Blocks::itemCloseUps)) {
    return nullptr;
  }
  // The first match in the order of adding wins: a later entry for the same item gets its turn
  // only while a flag in the earlier one's `unless` is set.
  for (const ItemWindow& window : windows_) {
    if (std::ranges::count(window.items, item) > 0 && !anySet(window.unless)) return &window;
  }
  return nullptr;
}

bool ItemWindows::openFor(int item) {
  const ItemWindow* window = windowFor(item);
  if (window == nullptr) return false;
  window->opened = true;
  // Set before the jump, because shownOn reads it to choose among entries that share the frame.
  opening_ = window;
  *returnFrame_ = game_.frame();
  game_.gotoAndStop(window->label);
  return true;
}

std::vector<std::string> ItemWindows::openable(bool heldOrNot) const {
  std::vector<std::string> labels;
  for (const ItemWindow& window : windows_) {
    if (anySet(window.unless) || std::ranges::count(labels, window.label) > 0) continue;
    if (heldOrNot ||
        std::ranges::any_of(window.items, [this](int item) { return game_.bar().holds(item); })) {
      labels.push_back(window.label);
    }
  }
  return labels;
}

const ItemWindow& ItemWindows::shownOn(std::string_view label) const {
  if (opening_ != nullptr && opening_->label == label) return *opening_;
  // The search finds an entry, as handlers exist only for labels that add has stored.
  return *std::ranges::find(windows_, label, &ItemWindow::label);
}

void ItemWindows::show(const ItemWindow& window) {
  Clip& closer = game_[kCloser];
  game_.overlays().open({.kind = Overlay::Kind::ItemWindow,
                         .shownBy = &closer,
                         .closer = kCloser,
                         .blocks = {.moves = true, .itemCloseUps = true},
                         .close = [this, &window] { close(window); }});
  closer.arm(Gesture::Press, [this, &window] { close(window); });
  // The next move is most likely the way back.
  game_.stage().foresee(game_, {{&game_.symbol(), *returnFrame_, 1}});
  game_.navigation().showControls();
  if (Clip* view = game_.find("view"); view != nullptr && window.furnish) window.furnish(*view);
}

void ItemWindows::close(const ItemWindow& window) {
  game_.overlays().closed(game_[kCloser]);
  // The flag and opening_ are reset before `closed` runs, so that the callback already finds the
  // window shut.
  window.opened = false;
  opening_ = nullptr;
  if (window.closed) window.closed();
  game_.gotoAndStop(*returnFrame_);
}

}  // namespace nightlatch
