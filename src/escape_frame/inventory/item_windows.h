#pragma once

#include <deque>
#include <string>
#include <vector>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// A frame of the game's timeline that shows a held item large. A press on one of its slots opens
/// it, and its `Close_btn` leads back to the frame that it was opened from. The bar stays in use.
struct ItemWindow {
  std::vector<int> items;
  std::string label;
  /// Is handed the window's `view`, if it has one.
  Furnish furnish;
  /// Set while it is open.
  bool& opened;
  /// It does not open while any of these is set.
  Flags unless;
  /// After `Close_btn`, before the way back.
  Action closed;
};

/// The item windows of a game. While one is open, no other opens. Several windows may share a
/// frame, each opened by slots and rules of its own: the frame shows the one that was opened.
class ItemWindows {
 public:
  explicit ItemWindows(GameBase& game) : game_(game) {}

  void add(std::initializer_list<ItemWindow> windows);
  /// Saves the frame to go back to.
  void saveReturnAs(int& frame) { returnFrame_ = &frame; }
  bool isWindow(std::string_view label) const;
  /// Opens the window of this slot, if there is one and it may open. Whether it did.
  bool openFor(int item);
  /// Whether a press on the item's slot would open a window now.
  bool opensFor(int item) const { return windowFor(item) != nullptr; }
  /// The frames of the windows that a press on the slot of an item held would open now; with
  /// `heldOrNot`, also those of items still to be taken.
  std::vector<std::string> openable(bool heldOrNot = false) const;

 private:
  /// The window opened onto the frame; else the first of the frame, as when it is shown otherwise.
  const ItemWindow& shownOn(std::string_view label) const;
  /// The window that a press on the item's slot opens now, if any.
  const ItemWindow* windowFor(int item) const;
  void show(const ItemWindow& window);
  void close(const ItemWindow& window);

  GameBase& game_;
  // A deque, so that the windows stay where they are as more are added.
  std::deque<ItemWindow> windows_;
  const ItemWindow* opening_ = nullptr;
  int ownReturnFrame_ = 0;
  int* returnFrame_ = &ownReturnFrame_;
};

}  // namespace nightlatch
