#pragma once

#include <optional>
#include <string>

#include "platform/time/scheduler.h"

namespace nightlatch {

/// The bar's paging: `content` moves left by `step` for each page after the first.
struct InventoryScroller {
  int pages;
  double step = 320.5;
  Duration time = 1000ms;
};

/// The constants by which one game's frame differs from another's.
struct GameDesign {
  /// Linkage names of effects. An empty one is silence.
  struct Sounds {
    std::string pickUp = "Button";
    std::string slot = "Button";
    std::string use = "Button";
    /// An arrow or a back button.
    std::string move;
    /// A dial, a lock's button or a tile.
    std::string tile;
  };

  /// The folder of its art.
  std::string library;
  /// The name of its save file.
  std::string store;
  /// The number of slots.
  int total;
  std::optional<InventoryScroller> scroller;
  Sounds sounds;

  /// From a press on an arrow or a hotspot to the next view.
  Duration moveDelay = 20ms;
  /// The same for `Down_btn`.
  Duration downDelay = moveDelay;
  /// From the exit's last frame to the final page.
  Duration finalPageDelay = 500ms;
  /// Whether input goes off as soon as a lock is solved, or only when its opening starts.
  bool locksInputOnSolve = true;
  /// Whether a new game switches music and effects on again.
  bool newGameUnmutes = false;
};

}  // namespace nightlatch
