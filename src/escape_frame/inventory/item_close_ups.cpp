#include "escape_frame/inventory/item_close_ups.h"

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
    panel().onFrame(closeUp.frame, [this, &closeUp] { closeUp.furnish(panel()); });
  }
  panel()["btn"].arm(Gesture::Press, [this] {
    const auto shown = std::ranges::find(closeUps_, panel().frame(), &ItemCloseUp::frame);
    close();
    if (shown != closeUps_.end() && shown->closed) shown->closed();
  });
  // Bubbles up after the handler of whatever was tapped inside, which set the flags.
  const Action refresh = [this] { showStates(); };
  for (const Gesture gesture : {Gesture::Press, Gesture::Click}) {
    panel().on(gesture, refresh, "states");
  }
  showStates();
}

void ItemCloseUps::showStates() const {
  for (const ItemCloseUp& closeUp : closeUps_) {
    Clip& slot = game_.bar().slot(closeUp.item);
    for (int piece = 1; const bool done : closeUp.shows) {
      slot[numbered("f", piece++)].setVisible(done);
    }
  }
}

bool ItemCloseUps::isOpen() const { return panel().frame() != kShut; }

bool ItemCloseUps::opens(const ItemCloseUp& closeUp, int item) const {
  if (closeUp.item == item) return !isOpen() || panel().frame() == closeUp.frame;
  return !isOpen() && std::ranges::count(closeUp.alsoOpenedBy, item) > 0 && !anySet(closeUp.unless);
}

bool ItemCloseUps::openFor(int item) {
  if (game_.record().clue_opened) return false;
  for (const ItemCloseUp& closeUp : closeUps_) {
    if (!opens(closeUp, item)) continue;
    panel().setPosition({0, 0});
    panel().gotoAndStop(closeUp.frame);
    return true;
  }
  return false;
}

Action ItemCloseUps::finishing(int item) {
  return [this, item] {
    game_.bar().remove(item);
    game_.afterLockedDelay(kLastLook, [this] { close(); });
  };
}

void ItemCloseUps::close() {
  panel().setPosition(kParked);
  panel().gotoAndStop(kShut);
}

}  // namespace nightlatch
