#include "escape_frame/inventory/item_windows.h"

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

constexpr const char* kCloser = "Close_btn";

}  // namespace

void ItemWindows::add(std::initializer_list<ItemWindow> windows) {
  for (const ItemWindow& window : windows) {
    // Windows of one frame, opened by different slots, share the first one's furnishing.
    const bool first = !isWindow(window.label);
    const ItemWindow& added = windows_.emplace_back(window);
    if (first) game_.onFrame(added.label, [this, &added] { show(added); });
  }
}

bool ItemWindows::isWindow(std::string_view label) const {
  return std::ranges::count(windows_, label, &ItemWindow::label) > 0;
}

bool ItemWindows::openFor(int item) {
  if (isWindow(game_.label()) || game_.overlays().blocks(&Overlay::Blocks::itemCloseUps)) {
    return false;
  }
  for (const ItemWindow& window : windows_) {
    if (std::ranges::count(window.items, item) == 0 || anySet(window.unless)) continue;
    window.opened = true;
    *returnFrame_ = game_.frame();
    game_.gotoAndStop(window.label);
    return true;
  }
  return false;
}

void ItemWindows::show(const ItemWindow& window) {
  Clip& closer = game_[kCloser];
  game_.overlays().open({.kind = Overlay::Kind::ItemWindow,
                         .shownBy = &closer,
                         .closer = kCloser,
                         .blocks = {.moves = true, .itemCloseUps = true},
                         .close = [this, &window] { close(window); }});
  closer.arm(Gesture::Press, [this, &window] { close(window); });
  game_.navigation().showControls();
  if (Clip* view = game_.find("view"); view != nullptr && window.furnish) window.furnish(*view);
}

void ItemWindows::close(const ItemWindow& window) {
  game_.overlays().closed(game_[kCloser]);
  window.opened = false;
  if (window.closed) window.closed();
  game_.gotoAndStop(*returnFrame_);
}

}  // namespace nightlatch
