#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/display/foresight.h"
#include "platform/display/stage.h"
#include "platform/sdl/sprites.h"

namespace nightlatch {

/// The size at which baked pictures show pixel for pixel, and at which the window opens.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 768;

/// Where the time of a frame went, in milliseconds.
struct FrameCosts {
  /// Making the draw list.
  double drawList = 0;
  /// Decoding the pictures that were not ready, or waiting for them.
  double pictures = 0;
  /// Setting texts, halos and smaller copies.
  double sprites = 0;
  /// Clearing and compositing the frame.
  double painting = 0;
  /// Handing the frame to the display.
  double presenting = 0;
};

/// Draws the stage into an image. It needs no display: the window shows that image, and tools and
/// tests look at it. It must not outlive the art that it has drawn.
class Renderer {
 public:
  /// `bakedFolder` holds the font.
  explicit Renderer(const std::filesystem::path& bakedFolder);

  void resize(int width, int height);
  /// Brings the frame up to date, with the stage's viewport stretched over it. Returns the pixels
  /// that it drew anew: an empty rectangle if nothing has changed.
  Rect draw(Stage& stage);
  const Image& frame() const { return frame_; }
  /// Of the last call to `draw` that drew anything. The window fills in its presenting.
  FrameCosts& costs() { return costs_; }
  const FrameCosts& costs() const { return costs_; }
  /// For idle time: readies what may be shown next, if that has changed since the last call.
  void prepareAhead(Stage& stage);
  /// Waits until what was last foreseen is ready.
  void finishPreparing() { sprites_.finishPreparing(); }
  const Sprites& sprites() const { return sprites_; }
  /// The most that decoded pictures, halos and texts have ever taken together.
  std::size_t peakPictureBytes() const { return sprites_.peakBytes(); }

 private:
  /// The items of a draw list, and the pixels that each touches.
  struct Scene {
    std::vector<DrawItem> items;
    std::vector<Rect> boxes;
  };

  static Rect difference(const Scene& before, const Scene& after);
  void clear(const Rect& part);

  Sprites sprites_;
  Image frame_;
  /// What the frame shows. The viewport is empty while it shows nothing.
  Scene scene_;
  Rect viewport_;
  FrameCosts costs_;
  /// What the last foresight was made for: the pictures shown, and the stage's own foresight.
  Foresight foresight_;
  std::vector<const Picture*> foreseenFrom_;
  unsigned foreseenFromStage_ = 0;
};

}  // namespace nightlatch
