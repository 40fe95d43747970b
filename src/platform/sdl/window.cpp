/*
 * Opens the window and copies to it what the renderer draws in memory. Each `show` sets the
 * cursor, fits the renderer to the window's surface, lets it draw, and hands over only the pixels
 * that changed, or the whole frame after an exposure. Mouse positions go the other way, from the
 * window to the stage's viewport.
 */
#include "platform/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <string_view>
#include <utility>

#include "platform/sdl/system.h"

namespace nightlatch {
namespace {

constexpr int kUsualRefreshRate = 60;

// The casts drop fractions, so the rectangle should lie on whole pixels: a width of 4.8 would
// become 4.
SDL_Rect inPixels(const Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

}  // namespace

Window::Video::Video() {
  // Hints that SDL reads while it starts must be set before SDL_Init.
  SDL_SetHint(SDL_HINT_APP_NAME, kAppTitle);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // until the app asks otherwise
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The first finger down arrives as the mouse, and the others not at all.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) failTo("open the display");

  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // An offscreen driver that was asked for by hint or environment is accepted. SDL is shut down by
  // hand before the throw, because a constructor that throws never reaches its destructor.
  if (driver == "offscreen" && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    // SDL's last resort, on which the app would run unseen for ever.
    SDL_Quit();
    throw std::runtime_error("cannot open the display");
  }
  // X11 takes finished pixels as they are. SDL would otherwise start OpenGL just to pass them on.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

// `video_` is declared first, so SDL starts before the window and cursor are made and quits after
// they are freed.
Window::Window(const std::filesystem::path& bakedFolder)
    : window_(own(
          SDL_CreateWindow(kAppTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                           kScreenHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
          SDL_DestroyWindow, "open a window")),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor),
      renderer_(bakedFolder) {
  setIcon(bakedFolder / "icon.png");
}

bool Window::show(Stage& stage) {
  // Returning here leaves `exposed_` set, so an exposure is not forgotten while the window is
  // minimised.
  if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) return false;
  setCursor(stage.pointer().cursor());

  // Asked for anew each time, since resizing the window makes the old surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) failTo("draw in the window");
  renderer_.resize(surface->w, surface->h);
  Rect fresh = renderer_.draw(stage);
  // The flag is read after `draw`, so the frame is up to date before all of it is handed over.
  if (std::exchange(exposed_, false)) fresh = renderer_.frame().area();
  if (fresh.empty()) return false;

  const auto presenting = std::chrono::steady_clock::now();
  SDL_Rect part = inPixels(fresh);
  // One rectangle serves as source and destination because the frame has been fitted to the
  // surface.
  SDL_BlitSurface(renderer_.frame().surface(), &part, surface, &part);
  SDL_UpdateWindowSurfaceRects(window_.get(), &part, 1);
  renderer_.costs().presenting =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - presenting)
          .count();
  return true;
}

void Window::minimise() { SDL_MinimizeWindow(window_.get()); }

Point Window::toStage(int x, int y, const Stage& stage) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Rect& viewport = stage.viewport();
  // The half aims at the middle of a pixel. With a window 1280 wide and a viewport 640 wide from
  // 100, x = 0 gives 100.25 and x = 1279 gives 739.75, so both edges stay inside. Mouse events use
  // window coordinates, hence the window's size and not the surface's, which can be larger on a
  // dense display.
  return {viewport.x + (x + 0.5) / width * viewport.width,
          viewport.y + (y + 0.5) / height * viewport.height};
}

Duration Window::refreshPeriod() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // SDL gives a rate of 0 when it does not know it, and the zeroed mode reads the same if the
  // query fails; 60 then makes a period of about 16.7 ms.
  return Duration(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

void Window::setIcon(const std::filesystem::path& file) {
  const Handle<SDL_Surface> icon(IMG_Load(file.c_str()), SDL_FreeSurface);
  // A missing icon is no error. SDL keeps its own copy, so this one can be freed on return.
  if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::setCursor(Cursor cursor) {
  // Stores the new cursor and compares the old one, so SDL is called only on a change.
  if (std::exchange(cursor_, cursor) == cursor) return;
  SDL_SetCursor(cursor == Cursor::Hand && hand_ ? hand_.get() : SDL_GetDefaultCursor());
  SDL_ShowCursor(cursor == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace nightlatch
