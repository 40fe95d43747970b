/*
 * Drives the stage by the real clock and sleeps whenever nothing is due. Each turn draws if a
 * refresh is due, lets the window prepare ahead, sleeps until the next deadline or the first
 * input, then looks at the network and hears the stores' background writes. The activity flag and
 * the remembered network state turn repeated reports into single calls to the platform.
 */
#include "platform/sdl/event_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace nightlatch {
namespace {

/// Asking takes microseconds, and works the same on every system.
constexpr Duration kNetworkCheckPeriod = 1s;

class EventLoop {
 public:
  EventLoop(Platform& platform, Window& window, SdlDevice& device)
      : platform_(platform), stage_(platform.stage), window_(window), device_(device) {}

  void run() {
    window_.show(stage_);
    device_.openAudio();
    // Set back by the time that the stage has already lived, so that now() carries on from there:
    // with a stage at 5 s, the first now() is about 5 s.
    start_ = Clock::now() - stage_.now();
    setActive(true);
    while (!device_.exitWanted()) {
      const bool drawn = drawIfDue();
      window_.prepareAhead(stage_);
      handleEventsUntil(nextWaking(drawn));
      watchNetwork();
      // The sleep above ends at the next network check at the latest, so this comes round about
      // once a second even when nothing happens.
      stage_.runEvent([this] { platform_.stores.hearBackgroundWrites(); });
    }
  }

 private:
  using Clock = std::chrono::steady_clock;

  Time now() const { return std::chrono::duration_cast<Time>(Clock::now() - start_); }

  /// At most once for each refresh of the display, however fast the mouse reports.
  bool drawIfDue() {
    const Time time = now();
    if (time < nextRefresh_) return false;
    // The time moves on only if show() returns true or the stage moves. Otherwise it stays in the
    // past, and the next turn may draw at once.
    if (window_.show(stage_) || stage_.moving()) {
      // Rounded down, as sleeping rounds up.
      nextRefresh_ = time + std::chrono::floor<std::chrono::milliseconds>(window_.refreshPeriod());
    }
    return true;
  }

  Time nextWaking(bool drawn) const {
    const Time due = std::min(nextNetworkCheck_, stage_.nextDeadline().value_or(Time::max()));
    // A drawing that was put off, or motion, calls for waking at the refresh. After a look at a
    // still stage that time may have passed already, and would keep the loop from sleeping.
    return !drawn || stage_.moving() ? std::min(due, nextRefresh_) : due;
  }

  /// Sleeps until then, or until the first event.
  void handleEventsUntil(Time time) {
    // Rounded up, so that 0.4 ms becomes 1 and not a 0 that would spin. A time already past gives
    // 0.
    const auto sleep = std::chrono::ceil<std::chrono::milliseconds>(time - now());
    SDL_Event event;
    bool waiting = SDL_WaitEventTimeout(&event, static_cast<int>(std::max(sleep, 0ms).count()));
    // Before the events, so that input meets a stage that has caught up with the sleep.
    stage_.advanceTo(now());
    // Takes all that is queued in one turn, but nothing once an exit is wanted.
    for (; waiting && !device_.exitWanted(); waiting = SDL_PollEvent(&event)) handle(event);
  }

  void handle(const SDL_Event& event) {
    if (device_.handle(event)) return;
    switch (event.type) {
      case SDL_QUIT:  // SDL turns SIGTERM and SIGINT into this too
        platform_.deactivate();
        return device_.exit();
      case SDL_WINDOWEVENT:
        return handle(event.window);
      case SDL_KEYDOWN:
        return handle(event.key);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return handle(event.button);
      case SDL_MOUSEMOTION:
        return stage_.pointer().move(window_.toStage(event.motion.x, event.motion.y, stage_));
    }
  }

  void handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        return setActive(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        return setActive(true);
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        return window_.expose();
    }
  }

  void handle(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) return;
    const bool back = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    platform_.pressKey(back ? Key::Back : Key::Other);
    if (back) window_.minimise();  // as a phone would go to the background
  }

  void handle(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point point = window_.toStage(event.x, event.y, stage_);
    if (event.state == SDL_RELEASED) return stage_.pointer().release(point);
    setActive(true);  // the tap that brings the app back may come before the focus does
    stage_.pointer().press(point);
  }

  void setActive(bool active) {
    // Losing the focus and then being minimised reports false twice; only the first gets through.
    if (std::exchange(active_, active) == active) return;
    active ? platform_.activate() : platform_.deactivate();
  }

  void watchNetwork() {
    if (now() < nextNetworkCheck_) return;
    nextNetworkCheck_ = now() + kNetworkCheckPeriod;
    const auto before = std::exchange(network_, device_.networkInterfaces());
    if (network_ != before) platform_.changeNetwork();
  }

  Platform& platform_;
  Stage& stage_;
  Window& window_;
  SdlDevice& device_;

  Clock::time_point start_;
  Time nextRefresh_{};
  Time nextNetworkCheck_{};
  bool active_ = false;
  // Declared after device_, which it reads. Starting from the present state keeps the first check
  // from taking it for a change.
  std::optional<std::vector<NetworkInterface>> network_ = device_.networkInterfaces();
};

}  // namespace

void runEventLoop(Platform& platform, Window& window, SdlDevice& device) {
  EventLoop(platform, window, device).run();
}

}  // namespace nightlatch
