#pragma once

#include <filesystem>

#include "platform/sdl/renderer.h"

struct SDL_Cursor;
struct SDL_Window;

namespace nightlatch {

/// The app's one window, with the stage stretched to fill it. SDL runs as long as it lives.
class Window {
 public:
  /// Throws std::runtime_error if there is no display.
  explicit Window(const std::filesystem::path& bakedFolder);

  /// Shows the stage as it stands, and its cursor. False if there was nothing new to draw.
  bool show(Stage& stage);
  /// The system has lost what was shown, so the next `show` hands it the whole frame again.
  void expose() { exposed_ = true; }
  void minimise();

  /// From the coordinates of a mouse event to the stage's units.
  Point toStage(int x, int y, const Stage& stage) const;
  /// Of the display that the window is on.
  Duration refreshPeriod() const;
  std::size_t peakPictureBytes() const { return renderer_.peakPictureBytes(); }
  /// For idle time: readies, behind the app, the pictures that the next moves may need.
  void prepareAhead(Stage& stage) { renderer_.prepareAhead(stage); }
  void finishPreparing() { renderer_.finishPreparing(); }
  const Renderer& renderer() const { return renderer_; }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  void setIcon(const std::filesystem::path& file);
  void setCursor(Cursor cursor);

  Video video_;
  Handle<SDL_Window> window_;
  /// None where the system has no such cursor.
  Handle<SDL_Cursor> hand_;
  Cursor cursor_ = Cursor::Arrow;
  Renderer renderer_;
  bool exposed_ = true;
};

}  // namespace nightlatch
