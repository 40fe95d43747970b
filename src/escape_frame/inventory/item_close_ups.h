#pragma once

#include <vector>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// A frame of `panel` that shows a held item large. A press on the item's slot opens it.
struct ItemCloseUp {
  int item;
  int frame;
  /// Is handed `panel`.
  Furnish furnish;
  /// Other items whose slots open it, while `panel` is shut and none of `unless` is set.
  std::vector<int> alsoOpenedBy;
  Flags unless;
  /// After the player has closed it with its button.
  Action closed;
  /// What has been done to the item here: its slot shows the clips `f1`, `f2` and so on, each
  /// while its flag is set, from the moment it is set.
  Flags shows;
  /// If given, the item is out of the bar while it is shown, and closing puts it back at the head,
  /// unless this has been set meanwhile: it has been used up.
  const bool* leavesTheBarUntil = nullptr;
  /// When closing puts the item back at the head, the bar scrolls to show it there.
  bool closingBringsItIntoView = false;
  /// Where `panel` stands while it shows.
  Point at{0, 0};
};

/// The clip `panel`, which rests off the stage on its frame 1.
class ItemCloseUps {
 public:
  explicit ItemCloseUps(GameBase& game) : game_(game) {}

  void add(std::initializer_list<ItemCloseUp> closeUps);
  /// Saves which frame of `panel` is shown, 0 for none, so that a resumed game shows it again.
  void saveOpenFrameAs(int& frame) { savedFrame_ = &frame; }
  /// For a new or resumed game.
  void arm();

  bool isOpen() const;
  /// The frames of `panel` that a press on the slot of an item held would show now; with
  /// `heldOrNot`, also those of items still to be taken.
  std::vector<int> openable(bool heldOrNot = false) const;
  /// Shows the close-ups.
  const Symbol& panelSymbol() const;
  /// Opens the close-up that this slot leads to, unless another one or the clue book is open.
  /// Whether it now shows.
  bool openFor(int item);
  /// For the last reward of an item's close-up: the item leaves the bar, and the close-up closes
  /// shortly after.
  Action finishing(int item);
  /// Brings each slot's look up to the flags that it shows. Taps in `panel` and uses of an item
  /// call it; so does `arm`.
  void showStates() const;

 private:
  Clip& panel() const;
  bool opens(const ItemCloseUp& closeUp, int item) const;
  const ItemCloseUp* shown() const;
  void show(const ItemCloseUp& closeUp);
  void close();
  /// Closes it on the player's request.
  void closeByButton();

  GameBase& game_;
  std::vector<ItemCloseUp> closeUps_;
  int* savedFrame_ = nullptr;
};

}  // namespace nightlatch
