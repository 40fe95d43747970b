#pragma once

#include <string>
#include <vector>

#include "platform/display/clip.h"

namespace nightlatch {

/// What the adverts have to show.
struct Showcase {
  /// Turns a clip that holds one cover a frame to the next cover in turn.
  void showNext(Clip& clip) {
    clip.gotoAndStop(covers.empty() ? 1 : covers[shown++ % covers.size()]);
  }

  std::vector<int> covers;  ///< the frames worth showing
  std::string link;         ///< where a tap on an advert leads
  std::size_t shown = 0;
};

}  // namespace nightlatch
