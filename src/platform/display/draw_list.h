#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/clip.h"

namespace nightlatch {

struct TextRun {
  const TextStyle* style;
  std::string text;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// One thing to draw. Two equal lists look alike, which is how a device knows when to rest.
struct DrawItem {
  std::variant<const Picture*, TextRun, Line> what;
  Matrix toStage;
  double alpha = 1;
  /// Nothing is drawn outside this part of the stage.
  std::optional<Rect> mask;
  /// Draw only this halo around the picture. The picture itself follows later in the list.
  std::optional<Glow> halo;

  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

/// What shows of `root` inside `viewport`, bottom first. Whatever lies outside it, or under an
/// opaque picture that fills it, is left out, so its pictures need not be decoded.
std::vector<DrawItem> drawList(const Clip& root, const Rect& viewport);

}  // namespace nightlatch
