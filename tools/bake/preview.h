#pragma once

#include <string>
#include <vector>

#include "bake/flatten.h"
#include "bake/raster.h"
#include "bake/sources.h"

namespace nightlatch::bake {

struct PreviewOptions {
  /// Each is "id", "id:frame" or "id:label", or several joined by '+' to overlay them.
  std::vector<std::string> subjects;
  FrameChoices choices;
  /// Of each subject, in pixels. The stage's height fills it.
  int width = static_cast<int>(kStage.width);
  int height = static_cast<int>(kStage.height);
  /// The point shown in the middle.
  Point focus = kStage.centre();
  double zoom = 1;
  std::string background = "#4a4a52";
  bool outlineHitAreas = false;
  /// 0: about as many as rows.
  int columns = 0;
  unsigned jobs = 1;
};

/// One subject, or a labelled sheet of several. It shows what it can in spite of mistakes.
Image preview(const Sources& sources, const PreviewOptions& options, Mistakes& mistakes);

}  // namespace nightlatch::bake
