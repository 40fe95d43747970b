/*
 * Turns a person's deeds into pointer events and clock ticks on the session, and throws Failure
 * when one cannot be done. Deeds by name wait until the clip can be tapped, note themselves in the
 * journal, and then go through the deeds by point. Time moves on through wait(), which calls the
 * moment hook after each tick, so a hook that throws can break into any deed that waits. The
 * hosted game is looked up afresh on every use, since it comes and goes with the launcher's pages.
 */
#include "playtest/player.h"

#include "playtest/reach.h"

namespace nightlatch::playtest {
namespace {

constexpr std::size_t kJournalLength = 40;
/// Between lifting the finger and whatever comes next.
constexpr Duration kBreath = 50ms;
/// Longer than the pauses that games make between two animations.
constexpr Duration kStillness = 600ms;
/// Some things never rest.
constexpr Duration kLongestLook = 4s;
constexpr Duration kDragTime = 300ms;
/// For a piece that trails behind the finger.
constexpr Duration kCatchUp = 500ms;

// A clip with one frame may count as playing though nothing changes, so it does not count here.
// Children are searched even if their parent stands still.
bool animates(const Clip& clip) {
  if (!clip.visible()) return false;
  return (clip.playing() && clip.frameCount() > 1) ||
         std::ranges::any_of(clip.children(), [](const auto& child) { return animates(*child); });
}

}  // namespace

// Looking.

GameBase& Player::game() {
  GameBase* hosted = session_.hostedGame();
  if (hosted == nullptr) throw Failure("no game is running");
  return *hosted;
}

bool Player::inPlay() {
  GameBase* hosted = session_.hostedGame();
  // An item window is a frame of play too, though no view.
  return hosted != nullptr && (hosted->navigation().isView(hosted->frame()) ||
                               hosted->itemWindows().isWindow(hosted->label()));
}

Clip* Player::find(const std::string& path) {
  // The launcher's clips hang from the stage root and can be found with no game running; other
  // paths need a hosted game, and give null without one.
  if (path.starts_with("launcher.")) return session_.stage().root().find(path);
  GameBase* hosted = session_.hostedGame();
  return hosted != nullptr ? hosted->find(path) : nullptr;
}

Clip& Player::clip(const std::string& path) {
  Clip* found = find(path);
  if (found == nullptr) throw Failure(path + " is not there");
  return *found;
}

bool Player::canTap(const std::string& path) {
  const Clip* found = find(path);
  return found != nullptr && found->armed() && pointOn(*found);
}

int Player::number(const std::string& key) {
  const std::optional<int> value = game().record().number(key);
  if (!value) throw Failure("the game has no flag or number " + key);
  return *value;
}

bool Player::inputLocked() {
  const GameBase* hosted = session_.hostedGame();
  return session_.launcher().inputLocked() || (hosted != nullptr && hosted->inputLocked());
}

// Time.

void Player::passMoment() {
  if (hooks.moment) hooks.moment();
}

void Player::wait(Duration duration) {
  // The last tick is cut to what is left: 50ms passes as 16.667, 16.667 and 16.666ms, with three
  // calls of the hook. A zero duration makes none.
  for (; duration > 0ms; duration -= kTick) {
    session_.stage().advanceBy(std::min(duration, kTick));
    passMoment();
  }
}

void Player::waitUntil(const std::function<bool()>& met, const std::string& what) {
  // The condition is tested before any time passes, so one that is already met costs nothing. It
  // is called again on every tick, and may itself act, as the one in drop() does.
  for (Duration waited{}; !met(); waited += kTick) {
    if (waited > kPatience) {
      throw Failure("waited in vain for " + what + (inputLocked() ? "; input stays locked" : ""));
    }
    wait(kTick);
  }
}

void Player::waitForInput() {
  waitUntil([this] { return !inputLocked(); }, "input");
}

// Ends after 600ms in which nothing stirred, or 4s after the start. Movement that stops at 1s ends
// it at about 1.6s; movement that goes on ends it at 4s. Even a scene at rest costs the 600ms.
void Player::settle() {
  waitForInput();
  Stage& stage = session_.stage();
  const Time start = stage.now();
  for (Time stirred = start; stage.now() < std::min(stirred + kStillness, start + kLongestLook);) {
    wait(kTick);
    if (inputLocked() || stage.moving() || animates(stage.root())) stirred = stage.now();
  }
  // The 4s limit can fall while input is locked, so the lock is waited out again.
  waitForInput();
}

// The finger.

void Player::press(Point point) {
  pointer().press(point);
  passMoment();
}

void Player::slideTo(Point point, Duration duration) {
  const Point from = pointer().position();
  // At least one move is made, so a slide shorter than a tick still gets to its end. The 300ms of
  // a drag give 17 moves.
  const double ticks = std::max<double>(1, duration / kTick);
  for (int tick = 1; tick <= ticks; ++tick) {
    // Reckoned from the starting point each time, so rounding does not add up along the way.
    pointer().move(from + (point - from) * (tick / ticks));
    wait(std::min(duration, kTick));
  }
}

void Player::release() {
  pointer().release(pointer().position());
  passMoment();
}

void Player::tapAt(Point point) {
  press(point);
  release();
}

void Player::waitToTap(const std::string& path) {
  try {
    waitUntil([&] { return canTap(path); }, "a chance to tap " + path);
  } catch (const Failure& failure) {
    // The reason is read after the wait has failed, so it tells how the clip stood at the end. An
    // armed clip without a point to press is "out of reach".
    const Clip* found = find(path);
    const char* reason = found == nullptr ? "not there"
                         : found->armed() ? "out of reach"
                                          : "not armed";
    throw Failure(std::string(failure.what()) + " (it is " + reason + ")");
  }
}

void Player::press(const std::string& path) {
  waitToTap(path);
  note("press " + path);
  if (hooks.aiming) hooks.aiming(clip(path));
  // The point can be taken without a test because waitToTap has just found one and no tick has
  // passed since. An aiming hook must therefore not advance the clock.
  press(*pointOn(clip(path)));
}

void Player::tap(const std::string& path, int times) {
  // Each round waits for its own chance, so a clip that is locked or covered by the first tap is
  // tapped again once it is free.
  for (int made = 0; made < times; ++made) {
    press(path);
    release();
    wait(kBreath);
  }
}

void Player::carryTo(Point point) {
  slideTo(point, kDragTime);
  // The finger rests at the end before it lifts; otherwise a trailing piece would be let go short
  // of the place.
  wait(kCatchUp);
  release();
  wait(kBreath);
}

void Player::drag(const std::string& piece, const std::string& place) {
  press(piece);
  // It is the piece's origin that follows the finger, and its middle that should meet the place's.
  const Clip& carried = clip(piece);
  // With the origin at (100, 100) and the middle at (120, 110) the overhang is (20, 10). For a
  // place centred on (300, 200) the finger then goes to (280, 190).
  const Point overhang = carried.stageBounds().centre() - carried.toStage().apply(Point{});
  carryTo(clip(place).stageBounds().centre() - overhang);
}

// The bar.

std::string Player::bringIntoView(int item) {
  const std::string slot = numbered("pannals.window.content.md", item);
  waitUntil([&] { return holds(item) && clip(slot).visible(); }, numbered("item ", item));
  for (std::optional<Point> before;;) {
    settle();
    const Point middle = clip(slot).stageBounds().centre();
    if (reaches(middle, clip(slot))) return slot;
    const BarDesign& bar = game().design().bar;
    if (bar.scroller.buttons.empty() || before == middle) {
      // The slot's middle has not moved since the last tap on a scroll button, so the bar is at
      // its end and more taps would loop forever.
      throw Failure(numbered("item ", item) + " cannot be brought into view");
    }
    before = middle;
    // A slot whose middle lies past the window's along the bar's axis needs the onward button, any
    // other the one that goes back.
    const bool ahead =
        along(middle, bar.axis) > along(clip("pannals.window").stageBounds().centre(), bar.axis);
    tap("pannals." + (ahead ? bar.scroller.onwards() : bar.scroller.back()).name);
  }
}

void Player::select(int item) {
  // A slot that opens a window does so whenever it is pressed, selected or not.
  if (!game().bar().selected(item) || game().itemWindows().opensFor(item)) {
    tap(bringIntoView(item));
  }
}

void Player::use(int item, const std::string& place) {
  select(item);
  tap(place);
}

void Player::drop(int item, const std::string& place) {
  const std::string slot = bringIntoView(item);
  // For a moment after some uses the bar gives nothing, and shows no sign of it.
  waitUntil(
      [&] {
        press(slot);
        // Lifting the finger makes the next try a fresh press. Once the drag has begun it stays
        // down for carryTo.
        if (!pointer().dragging()) release();
        return pointer().dragging();
      },
      numbered("the bar to give up item ", item));
  carryTo(clip(place).stageBounds().centre());
}

// The device.

void Player::background() {
  note("go to the background");
  session_.platform().deactivate();
}

void Player::foreground() {
  note("come to the foreground");
  session_.platform().activate();
}

void Player::restart() {
  // Noted first, so that the entry carries the label of the game that is about to be killed. The
  // journal belongs to the player and outlives the restart.
  note("kill the app and start it again");
  session_.restart();
}

void Player::note(const std::string& deed) {
  const GameBase* hosted = session_.hostedGame();
  journal_.push_back(std::to_string(session_.stage().now() / 1ms) + " ms, " +
                     std::string(hosted != nullptr ? hosted->label() : "launcher") + ": " + deed);
  if (journal_.size() > kJournalLength) journal_.pop_front();
}

}  // namespace nightlatch::playtest
