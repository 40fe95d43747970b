/*
 * Keeps the clips of the bar in step with the record's list of held items. The list decides what
 * is held and in which order; markers give the places, and slots are moved onto them either at
 * once or through the game's `seatSlot`. Uses of an item go through `spend`, which treats counted,
 * multi-use and single items differently and ends in `remove` when nothing is left. Scrolling
 * moves the `content` clip in the scroller's steps, within what the mask of the window shows.
 * While `moving_` is set, removal leaves the other slots where they are.
 */
#include "escape_frame/inventory/inventory_bar.h"

#include <cmath>

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

constexpr int kPlain = 1;
constexpr int kSelected = 2;
/// Below the last place of any bar, however far it scrolls.
constexpr double kParkedY = 100000;

}  // namespace

Clip& InventoryBar::content() const { return game_["pannals.window.content"]; }

Clip& InventoryBar::slot(int item) const { return content()[numbered("md", item)]; }

Point InventoryBar::marker(std::size_t place) const {
  return content()[numbered("nn", static_cast<int>(place))].position();
}

void InventoryBar::open() {
  placeAll();
  for (const auto& [item, counted] : counted_) showCount(item);

  // Arms every slot, held or not, because an item taken later uses the same clip. `ans` is set
  // before `pressSlot`, so the record already names the slot when the press is handled.
  for (int item = 1; item <= game_.design().total; ++item) {
    slot(item).arm(Gesture::Press, [this, item] {
      game_.playSound(game_.design().sounds.slot);
      game_.record().ans = item;
      game_.pressSlot(item);
    });
  }
  for (const ScrollButton& button : game_.design().bar.scroller.buttons) {
    // Captures the button by reference, so the design's list of buttons must stay unchanged while
    // the bar is in use.
    game_["pannals"][button.name].arm(button.gesture, [this, &button] { scroll(button); });
  }
}

void InventoryBar::placeAll() {
  const std::vector<int>& held = game_.record().array;
  for (std::size_t place = 0; place < held.size(); ++place) {
    slot(held[place]).setPosition(marker(place));
  }
}

void InventoryBar::putBack(int item) {
  // An item already held keeps its place, so that it is not listed twice.
  if (holds(item)) return;
  std::vector<int>& held = game_.record().array;
  held.insert(held.begin(), item);
  placeAll();
}

void InventoryBar::handOver(int item) {
  putBack(item);
  if (game_.design().bar.keepsItemsInView) bringIntoView(item);
}

void InventoryBar::funloop() {
  const std::vector<int>& held = game_.record().array;
  for (std::size_t place = 0; place < held.size(); ++place) {
    game_.seatSlot(slot(held[place]), marker(place));
  }
}

void InventoryBar::scroll(const ScrollButton& button) {
  if (!mayScroll(button)) return;
  const Axis axis = game_.design().bar.axis;
  const double from = along(content(), axis);
  // Input is disabled for the length of the tween and enabled again by its end, together with
  // `moving_`.
  game_.DisabledFunc();
  moving_ = true;
  const Duration time = game_.design().bar.scroller.time;
  content().tween(time, tweenAlong(axis, from + button.by), [this] {
    moving_ = false;
    game_.EnabledFunc();
  });
}

bool InventoryBar::mayScroll(const ScrollButton& button) const {
  const Axis axis = game_.design().bar.axis;
  const double from = along(content(), axis);
  // The sign of `by` tells the direction, and `limit` is the end stop for it. With `by` -50 and
  // `limit` -200, content standing at -200 or below does not move further.
  if (button.by < 0 ? from <= button.limit : from >= button.limit) return false;
  const std::optional<std::pair<double, double>> span = windowSpan();
  if (!span) return true;
  const std::vector<int>& held = game_.record().array;
  if (held.empty()) return false;
  // Moving backwards through negative steps uncovers later places, so the last held item must lie
  // beyond the end of the window. In the other direction the first item must lie before its
  // beginning. A bar without a mask has only the limits.
  if (button.by < 0) return along(marker(held.size() - 1), axis) + from > span->second;
  return along(marker(0), axis) + from < span->first;
}

std::optional<std::pair<double, double>> InventoryBar::windowSpan() const {
  const std::optional<Rect>& mask = game_["pannals.window"].symbol().mask;
  if (!mask) return std::nullopt;
  if (game_.design().bar.axis == Axis::Across) return std::pair{mask->x, mask->right()};
  return std::pair{mask->y, mask->bottom()};
}

// Rounds up to whole steps so the content stops where the buttons could also have brought it. With
// a window from 0 to 300 and steps of 50 either way, a place at -70 needs two steps and comes to
// 30; one at 380 also needs two and comes to 280.
double InventoryBar::offsetShowing(std::size_t place) const {
  const BarDesign& bar = game_.design().bar;
  const double from = along(content(), bar.axis);
  const std::optional<std::pair<double, double>> span = windowSpan();
  if (!span || bar.scroller.buttons.empty()) return from;
  const double at = along(marker(place), bar.axis) + from;
  if (at < span->first) {
    const double step = bar.scroller.back().by;
    return from + std::ceil((span->first - at) / step) * step;
  }
  if (at > span->second) {
    const double step = bar.scroller.onwards().by;
    return from + std::ceil((at - span->second) / -step) * step;
  }
  return from;
}

void InventoryBar::bringIntoView(int item, Duration time) {
  const std::vector<int>& held = game_.record().array;
  const auto place = std::ranges::find(held, item);
  if (place == held.end()) return;
  const Axis axis = game_.design().bar.axis;
  const double to = offsetShowing(static_cast<std::size_t>(place - held.begin()));
  // An exact comparison is enough here, since `offsetShowing` returns the unchanged position when
  // no step is needed.
  if (to == along(content(), axis)) return;
  if (time == 0ms) {
    setAlong(content(), axis, to);
  } else {
    content().tween(time, tweenAlong(axis, to, Easing::SineIn));
  }
}

void InventoryBar::keepHeldInView() {
  const BarDesign& bar = game_.design().bar;
  if (!bar.keepsItemsInView) return;
  const std::vector<int>& held = game_.record().array;
  const std::optional<std::pair<double, double>> span = windowSpan();
  // An empty bar is treated as if its last item were in place 0, so it scrolls back to the start.
  const std::size_t last = held.empty() ? 0 : held.size() - 1;
  if (!span || along(marker(last), bar.axis) + along(content(), bar.axis) >= span->first) return;
  setAlong(content(), bar.axis, offsetShowing(last));
}

// Without `lastUse` flags an item goes by its count alone.
bool InventoryBar::lastPieceUsed(const CountedItem& counted) {
  return !counted.lastUse.empty() && allSet(counted.lastUse);
}

bool InventoryBar::holds(int item) const {
  return std::ranges::count(game_.record().array, item) > 0;
}

bool InventoryBar::add(int item) {
  const auto counted = counted_.find(item);
  // A further piece of an item already held raises the count but returns false, and the number on
  // the slot then waits for a call of `showCount`.
  if (counted != counted_.end()) ++counted->second.count;
  if (holds(item)) return false;

  std::vector<int>& held = game_.record().array;
  held.insert(held.begin(), item);
  showCount(item);
  return true;
}

void InventoryBar::remove(int item) {
  if (std::erase(game_.record().array, item) == 0) return;
  Clip& spent = slot(item);
  spent.setPosition({spent.x(), kParkedY});  // both, to end a glide
  // `withdraw` may have hidden the slot. It is shown again while parked, so that it is visible if
  // the item ever returns.
  spent.show();
  if (moving_) return;  // an item in flight must not show in the bar before it has landed
  // Closes the gap first; only then is it checked whether the remaining items still reach into the
  // window.
  funloop();
  keepHeldInView();
}

void InventoryBar::showCount(int item) {
  const auto counted = counted_.find(item);
  if (counted != counted_.end()) slot(item)["gtxt"].setText(std::to_string(counted->second.count));
}

bool InventoryBar::selected(int item) const {
  // Both tests are needed, as a slot can leave the bar while it is still on its selected frame.
  return holds(item) && slot(item).frame() == kSelected;
}

void InventoryBar::select(int item) {
  for (int other = 1; other <= game_.design().total; ++other) {
    slot(other).gotoAndStop(other == item ? kSelected : kPlain);
  }
}

void InventoryBar::deselect(int item) { slot(item).gotoAndStop(kPlain); }

void InventoryBar::spend(int item) {
  game_.itemCloseUps().showStates();  // what the item was used on may show on another slot
  if (const auto counted = counted_.find(item); counted != counted_.end()) {
    // Checked before the count, which this path leaves untouched.
    if (lastPieceUsed(counted->second)) {
      deselect(item);
      remove(item);
      return;
    }
    if (!counted->second.staysSelected) deselect(item);
    int& count = counted->second.count;
    // From 2 the count drops to 1 and the slot shows it; from 1 it drops to 0 and the item leaves
    // the bar.
    count = std::max(count - 1, 0);
    showCount(item);
    if (count == 0) remove(item);
  } else if (const auto multiUse = multiUse_.find(item); multiUse != multiUse_.end()) {
    if (multiUse->second.onlyDeselects) {
      deselect(item);
    } else if (!multiUse->second.staysSelected) {
      withdraw(item);
    }
    // Leaves at once after the last use. A later `settle` finds the item gone from the list, and
    // its `remove` does nothing.
    if (allSet(multiUse->second.uses)) remove(item);
  } else {
    game_.playSound(game_.design().sounds.use);
    deselect(item);
    remove(item);
  }
}

const MultiUseItem* InventoryBar::multiUse(int item) const {
  const auto found = multiUse_.find(item);
  return found == multiUse_.end() ? nullptr : &found->second;
}

void InventoryBar::withdraw(int item) {
  deselect(item);
  slot(item).hide();
}

void InventoryBar::settle(int item) {
  const auto multiUse = multiUse_.find(item);
  if (multiUse == multiUse_.end()) return;
  slot(item).show();
  if (allSet(multiUse->second.uses)) remove(item);
}

void InventoryBar::settleAll() {
  // Removal changes the record's list and not `multiUse_`, so the loop may call `settle` as it
  // goes.
  for (const auto& [item, multiUse] : multiUse_) settle(item);
}

}  // namespace nightlatch
