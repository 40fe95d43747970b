/*
 * Shows held items large on the frames of one shared `panel`, and saves which frame is open. `arm`
 * must come after the close-ups have been added and the saved frame has been bound, as it hooks up
 * both. A press on a slot reaches `openFor`, which picks the first matching close-up and lets
 * `show` register an overlay and move the panel into view. Each way of closing ends in `close`,
 * which undoes this and returns the item to the bar where that is due.
 */
#include "escape_frame/inventory/item_close_ups.h"

#include <algorithm>

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

constexpr int kShut = 1;
constexpr Point kParked{1500, 230};
constexpr Duration kLastLook = 500ms;

}  // namespace

void ItemCloseUps::add(std::initializer_list<ItemCloseUp> closeUps) {
  closeUps_.insert(closeUps_.end(), closeUps);
}

Clip& ItemCloseUps::panel() const { return game_["panel"]; }

void ItemCloseUps::arm() {
  panel().stop();
  for (const ItemCloseUp& closeUp : closeUps_) {
    // Holds a reference into `closeUps_`. Adding close-ups after this could move the elements and
    // leave it dangling.
    panel().onFrame(closeUp.frame, [this, &closeUp] { closeUp.furnish(panel()); });
  }
  panel()["btn"].arm(Gesture::Press, [this] { closeByButton(); });
  // Bubbles up after the handler of whatever was tapped inside, which set the flags.
  const Action refresh = [this] { showStates(); };
  for (const Gesture gesture : {Gesture::Press, Gesture::Click}) {
    panel().on(gesture, refresh, "states");
  }
  showStates();
  if (savedFrame_ == nullptr) return;
  // A saved 0 or a frame that no close-up has finds nothing, and the panel stays shut.
  const auto saved = std::ranges::find(closeUps_, *savedFrame_, &ItemCloseUp::frame);
  if (saved != closeUps_.end()) {
    show(*saved);
  } else {
    *savedFrame_ = 0;
  }
}

void ItemCloseUps::showStates() const {
  for (const ItemCloseUp& closeUp : closeUps_) {
    Clip& slot = game_.bar().slot(closeUp.item);
    // Numbering starts at 1: if only the second flag in `shows` is set, `f1` is hidden and `f2` is
    // visible.
    for (int piece = 1; const bool done : closeUp.shows) {
      slot[numbered("f", piece++)].setVisible(done);
    }
  }
}

const ItemCloseUp* ItemCloseUps::shown() const {
  if (!isOpen()) return nullptr;
  const auto found = std::ranges::find(closeUps_, panel().frame(), &ItemCloseUp::frame);
  return found == closeUps_.end() ? nullptr : &*found;
}

void ItemCloseUps::closeByButton() {
  // Looked up before closing, since afterwards the panel is back on its shut frame and `shown`
  // finds nothing.
  const ItemCloseUp* closing = shown();
  close();
  if (closing != nullptr && closing->closed) closing->closed();
}

std::vector<int> ItemCloseUps::openable(bool heldOrNot) const {
  std::vector<int> frames;
  for (const ItemCloseUp& closeUp : closeUps_) {
    const bool held = heldOrNot || game_.bar().holds(closeUp.item) ||
                      std::ranges::any_of(closeUp.alsoOpenedBy,
                                          [this](int item) { return game_.bar().holds(item); });
    // Several close-ups may share a frame, which is listed just once.
    if (held && std::ranges::count(frames, closeUp.frame) == 0) frames.push_back(closeUp.frame);
  }
  return frames;
}

const Symbol& ItemCloseUps::panelSymbol() const { return panel().symbol(); }

bool ItemCloseUps::isOpen() const { return game_.overlays().isOpen(Overlay::Kind::ItemCloseUp); }

bool ItemCloseUps::opens(const ItemCloseUp& closeUp, int item) const {
  // The item's own slot also matches while its frame is showing, so that `openFor` can report it
  // as shown without opening it again. Slots of other items match only while the panel is shut.
  if (closeUp.item == item) return !isOpen() || panel().frame() == closeUp.frame;
  return !isOpen() && std::ranges::count(closeUp.alsoOpenedBy, item) > 0 && !anySet(closeUp.unless);
}

bool ItemCloseUps::openFor(int item) {
  if (game_.overlays().blocks(&Overlay::Blocks::itemCloseUps)) return false;
  for (const ItemCloseUp& closeUp : closeUps_) {
    if (!opens(closeUp, item)) continue;
    if (panel().frame() != closeUp.frame) show(closeUp);
    return true;
  }
  return false;
}

void ItemCloseUps::show(const ItemCloseUp& closeUp) {
  game_.overlays().open({.kind = Overlay::Kind::ItemCloseUp,
                         .shownBy = &panel(),
                         .closer = "panel.btn",
                         .blocks = {.backButton = true, .drops = true},
                         .close = [this] { closeByButton(); }});
  // Taken out here and put back by `close`, unless the flag has been set in between.
  if (closeUp.leavesTheBarUntil != nullptr) game_.bar().remove(closeUp.item);
  if (savedFrame_ != nullptr) *savedFrame_ = closeUp.frame;
  panel().setPosition(closeUp.at);
  panel().gotoAndStop(closeUp.frame);
}

Action ItemCloseUps::finishing(int item) {
  return [this, item] {
    game_.bar().remove(item);
    // Used up: a game saved during the last look does not reopen it.
    if (savedFrame_ != nullptr) *savedFrame_ = 0;
    // The item is gone from the bar at once, but the panel stays for another 500 ms. For a
    // close-up with `leavesTheBarUntil`, that flag must be set by then, or `close` puts the item
    // back.
    game_.afterLockedDelay(kLastLook, [this] { close(); });
  };
}

void ItemCloseUps::close() {
  // Must come before the overlay is reported closed, as `shown` answers only while it is open.
  const ItemCloseUp* closing = shown();
  if (closing != nullptr && closing->leavesTheBarUntil != nullptr && !*closing->leavesTheBarUntil) {
    game_.bar().putBack(closing->item);
    if (closing->closingBringsItIntoView) game_.bar().bringIntoView(closing->item);
  }
  if (savedFrame_ != nullptr) *savedFrame_ = 0;
  game_.overlays().closed(panel());
  panel().setPosition(kParked);
  panel().gotoAndStop(kShut);
}

}  // namespace nightlatch
