/*
 * Holds the graph of views and moves the player along it. Rooms and close-ups are added first,
 * each hooking its frame, so that reaching the frame either sends the player on or has the game
 * show the view. Button handlers look up the current view when pressed, so one arming serves all
 * views, while hotspots are armed for the view that stands there. What lies open in the game's
 * `Overlays` decides whether the view's own buttons or a closer is shown.
 */
#include "escape_frame/view_navigation.h"

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

constexpr double kDimmed = 0.35;
constexpr const char* kArrows[] = {"Right_btn", "Left_btn", "Up_btn"};
constexpr const char* kDown = "Down_btn";
constexpr const char* kBack = "next_bg";
using Blocks = Overlay::Blocks;

/// A button need only be placed by the art if it is ever shown.
void showIfPlaced(const Clip& game, std::string_view button, bool visible) {
  if (Clip* clip = visible ? &game[button] : game.find(button)) clip->setVisible(visible);
}

Way button(std::string name, std::string to, Flags needs = {}) {
  return {.by = Way::By::Button,
          .name = std::move(name),
          .to = std::move(to),
          .gate = {std::move(needs)}};
}

}  // namespace

const Way* View::way(Way::By by, std::string_view name) const {
  const auto found =
      std::ranges::find_if(ways, [&](const Way& way) { return way.by == by && way.name == name; });
  return found == ways.end() ? nullptr : &*found;
}

void ViewNavigation::addRooms(std::initializer_list<RoomView> rooms) {
  for (const RoomView& room : rooms) {
    View& view = add(room.label, room.furnish, room.passOn);
    for (Way way : {button("Left_btn", room.left, room.leftNeeds),
                    button("Right_btn", room.right, room.rightNeeds), button(kBack, room.back),
                    button(kDown, room.down)}) {
      // A direction without a target gets no way, so `showControls` leaves its button hidden.
      if (!way.to.empty()) view.ways.push_back(std::move(way));
    }
    for (const auto& [hotspot, to, gate] : room.hotspots) {
      view.ways.push_back({.by = Way::By::Hotspot, .name = hotspot, .to = to, .gate = gate});
    }
  }
}

void ViewNavigation::addCloseUps(const std::string& room,
                                 std::initializer_list<CloseUpView> closeUps) {
  for (const auto& [label, hotspot, furnish, closedBy, openedBy, passOn] : closeUps) {
    View& closeUp = add(label, furnish, passOn);
    closeUp.room = room;
    closeUp.ways.push_back(button(kDown, room));
    const auto from = std::ranges::find(views_, room, &View::label);
    if (from == views_.end()) throw std::logic_error("the close-ups of " + room + " come first");
    // The gate takes `openedBy` first, the reverse of the order unpacked above. Without a hotspot
    // the room gets no way in.
    if (!hotspot.empty())
      from->ways.push_back({Way::By::Hotspot, hotspot, label, {openedBy, closedBy}});
  }
}

View& ViewNavigation::add(std::string label, Furnish furnish, PassOn passOn) {
  View& added =
      views_.emplace_back(View{std::move(label), std::move(furnish), {}, std::move(passOn)});
  // The callback keeps a reference to the view, so `views_` must not move its elements as it
  // grows. Whether to pass on is asked at each arrival.
  game_.onFrame(added.label, [this, &added] {
    if (added.passesOn()) {
      game_.gotoAndStop(added.passOn.to);
    } else {
      game_.showView(added);
    }
  });
  return added;
}

const View* ViewNavigation::view(std::string_view label) const {
  const auto found = std::ranges::find(views_, label, &View::label);
  return found == views_.end() ? nullptr : &*found;
}

bool ViewNavigation::isView(int frame) const {
  return std::ranges::any_of(
      views_, [&](const View& view) { return game_.frameNumber(view.label) == frame; });
}

std::string ViewNavigation::roomOf(std::string_view label) const {
  const View* shown = view(label);
  return shown == nullptr || shown->room.empty() ? std::string(label) : shown->room;
}

const View& ViewNavigation::current() const {
  const View* shown = view(game_.label());
  if (shown == nullptr) throw std::logic_error(std::string(game_.label()) + " is no view");
  return *shown;
}

std::string ViewNavigation::arrival(const std::string& label) const {
  std::string at = label;
  // A path without a circle visits a view once at most and may then end on a label that is no
  // view, hence one round more than there are views: with views A and B, going from A to B to C
  // takes three.
  for (std::size_t passed = 0; passed <= views_.size(); ++passed) {
    const View* shown = view(at);
    if (shown == nullptr || !shown->passesOn()) return at;
    at = shown->passOn.to;
  }
  throw std::logic_error(label + " passes the player on in a circle");
}

// An open way can still come back to where it starts, when its target passes the player straight
// on to `from`; such a way counts as closed.
bool ViewNavigation::leadsAway(const Way& way, std::string_view from) const {
  return way.gate.open() && arrival(way.to) != from;
}

std::vector<Way> ViewNavigation::openWaysFrom(std::string_view label) const {
  std::vector<Way> open;
  if (const View* from = view(label)) {
    for (const Way& way : from->ways) {
      if (!leadsAway(way, label)) continue;
      open.push_back(way);
      open.back().to = arrival(way.to);
    }
  }
  return open;
}

void ViewNavigation::arm() {
  const Duration delay = game_.design().moveDelay;
  for (const char* arrow : kArrows) {
    Clip* clip = game_.find(arrow);
    if (clip != nullptr)
      clip->arm(Gesture::Press, [this, arrow, delay] { pressButton(arrow, delay); });
  }
  game_[kDown].arm(Gesture::Press, [this] { pressDown(); });
  if (Clip* back = game_.find(kBack)) back->arm(Gesture::Click, [this] { pressBack(); });
}

void ViewNavigation::showControls() {
  hideControls();
  const Overlays& open = game_.overlays();
  // The shut clue book takes no taps during a close-up, so it must not look as if it did.
  if (Clip* opener = game_.find("book.cc"))
    opener->setAlpha(open.blocks(&Blocks::book) ? kDimmed : 1);
  if (const Overlay* blocking = open.newestBlocking(&Blocks::moves)) {
    closer_ = &game_[blocking->closer];
    // The closer may vanish while its pointer is still kept here; the token lets `hideControls`
    // tell before it touches the clip.
    closerLife_ = closer_->token();
    closer_->show();
    return;
  }
  const View& shown = current();
  for (const Way& way : shown.ways) {
    if (way.by == Way::By::Button) showIfPlaced(game_, way.name, leadsAway(way, shown.label));
  }
}

void ViewNavigation::hideControls() {
  for (const char* arrow : kArrows) showIfPlaced(game_, arrow, false);
  showIfPlaced(game_, kDown, false);
  showIfPlaced(game_, kBack, false);
  if (!closerLife_.expired()) closer_->hide();
}

void ViewNavigation::armHotspots() {
  // Closed ways first: a hotspot may lead to one close-up or another as the flags stand.
  for (const bool opening : {false, true}) {
    // Where one hotspot has a closed way and an open one, the first pass disables it and the
    // second enables and arms it; the other order would leave it dead.
    for (const Way& way : current().ways) {
      if (way.by != Way::By::Hotspot || way.gate.open() != opening) continue;
      Clip& hotspot = game_["view"][way.name];
      hotspot.disarm();
      hotspot.setInputEnabled(opening);  // a spent hotspot covers nothing
      // Art that draws a hotspot twice shows its second look once the way has nothing left.
      if (hotspot.symbol().frameCount >= 2) hotspot.gotoAndStop(way.gate.closedForGood() ? 2 : 1);
      if (!opening) continue;
      // The gate is not asked again at the click, so a change of flags counts only once this has
      // run again. The reference to `way` needs the view's list of ways to stay unaltered.
      hotspot.arm(Gesture::Click, [this, &way] { moveTo(way.to, game_.design().hotspotDelay); });
    }
  }
}

void ViewNavigation::setHotspotsVisible(bool visible) {
  for (const Way& way : current().ways) {
    if (way.by == Way::By::Hotspot) game_["view"][way.name].setVisible(visible);
  }
}

void ViewNavigation::moveTo(const std::string& label, Duration delay) {
  // The label is copied into the callback, as the caller's string need not last through the delay.
  game_.afterLockedDelay(delay, [this, label] { game_.gotoAndStop(label); });
}

void ViewNavigation::pressButton(const std::string& button, Duration delay) {
  game_.playSound(game_.design().sounds.move);
  const View& shown = current();
  // The sound answers every press, but the way is tested again here, as flags may have changed
  // since the button was shown.
  const Way* way = shown.way(Way::By::Button, button);
  if (way != nullptr && leadsAway(*way, shown.label)) moveTo(way->to, delay);
}

void ViewNavigation::pressDown() {
  const Duration delay = game_.design().downDelay;
  if (game_.overlays().isOpen(Overlay::Kind::CloseUp)) {
    // Which close-up is the newest is settled when the delay ends, not at the press.
    game_.afterLockedDelay(delay, [this] { game_.overlays().closeNewest(Overlay::Kind::CloseUp); });
  } else {
    pressButton(kDown, delay);
  }
}

// While an overlay blocks it, the button only makes its sound.
void ViewNavigation::pressBack() {
  if (game_.overlays().blocks(&Blocks::backButton)) {
    game_.playSound(game_.design().sounds.move);
  } else {
    pressButton(kBack, game_.design().moveDelay);
  }
}

}  // namespace nightlatch
