#pragma once

#include <map>
#include <optional>
#include <utility>

#include "escape_frame/game_design.h"
#include "escape_frame/state_record.h"
#include "platform/display/clip.h"

namespace nightlatch {

class GameBase;

/// One slot that stands for several like pieces, and shows how many are held.
struct CountedItem {
  int item;
  int& count;
  /// After a piece has been used.
  bool staysSelected = false;
  /// Set by the use of the last piece, which then leaves the bar as a single item does and leaves
  /// the count as it stands.
  Flags lastUse;
};

/// An item that stays in the bar until each of its uses has been made.
struct MultiUseItem {
  int item;
  Flags uses;
  /// Otherwise its slot is empty while a use plays.
  bool staysSelected = false;
  /// A use only deselects it: its slot stays in view, in its place.
  bool onlyDeselects = false;
  /// When dragged: it comes back when the place it was used on reaches this frame, rather than a
  /// second after the use.
  int returnsAtFrame = 0;
};

/// The bar `pannals`: one slot for each item held, newest first. Slot n is the clip "md" and n,
/// and is selected while it shows its second frame. Place p is the marker "nn" and p.
class InventoryBar {
 public:
  explicit InventoryBar(GameBase& game) : game_(game) {}

  // Any item not declared here is used up by its first use.
  void declare(const CountedItem& counted) { counted_.emplace(counted.item, counted); }
  void declare(const MultiUseItem& multiUse) { multiUse_.emplace(multiUse.item, multiUse); }

  /// Lays the bar out at once and arms it, for a new or resumed game.
  void open();
  /// Takes every slot to its place.
  void funloop();

  Clip& content() const;
  Clip& slot(int item) const;

  bool holds(int item) const;
  /// Whether the item is new to the bar. It is not laid out yet.
  bool add(int item);
  /// An item that is not held leaves the bar as it is.
  void remove(int item);
  /// Gives back an item that was held, at the head of the bar, without a flight: every slot goes
  /// straight to its place.
  void putBack(int item);
  /// A new item that comes without a flight: at the head of the bar, at once, and in view where
  /// the bar keeps its items in view.
  void handOver(int item);
  void showCount(int item);
  /// Scrolls `content` by the scroller's steps until the item's slot shows in the bar's window:
  /// at once, or in `time`.
  void bringIntoView(int item, Duration time = 0ms);

  bool selected(int item) const;
  /// There is no way to select nothing.
  void select(int item);
  void deselect(int item);

  /// One use of the item, whose use flag has been set.
  void spend(int item);
  /// Deselects a multi-use item and empties its slot, which keeps its place.
  void withdraw(int item);
  /// After a use has played: shows a multi-use item again, or removes it after its last use.
  void settle(int item);
  void settleAll();
  bool isCounted(int item) const { return counted_.contains(item); }
  /// Throws for an item that is not counted.
  int& countOf(int item) { return counted_.at(item).count; }
  /// None for an item that is not.
  const MultiUseItem* multiUse(int item) const;

  /// A flight or a scroll runs.
  bool moving() const { return moving_; }
  void setMoving(bool moving) { moving_ = moving; }

 private:
  static bool lastPieceUsed(const CountedItem& counted);
  Point marker(std::size_t place) const;
  /// Every held slot on its marker, at once.
  void placeAll();
  void scroll(const ScrollButton& button);
  /// A button moves the bar only towards held slots that it does not show.
  bool mayScroll(const ScrollButton& button) const;
  /// Where the bar's window begins and ends along its axis, in the units in which `content`
  /// stands. None for a bar that nothing masks.
  std::optional<std::pair<double, double>> windowSpan() const;
  /// Where `content` must stand for the place to show: where it stands, if it shows already, or
  /// the nearest position that whole steps of the scroller reach.
  double offsetShowing(std::size_t place) const;
  /// After an item has left: a bar that shows only empty places steps back to the last item.
  void keepHeldInView();

  GameBase& game_;
  std::map<int, CountedItem> counted_;
  std::map<int, MultiUseItem> multiUse_;
  bool moving_ = false;
};

}  // namespace nightlatch
