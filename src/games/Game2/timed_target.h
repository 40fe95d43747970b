#pragma once

#include <optional>
#include <string>
#include <vector>

#include "escape_frame/objects/view_object.h"

namespace nightlatch::game2 {

/// A creature of a room that takes an item only while it is out. A tap on the start area `d` wakes
/// it; a hit plays its death, and opens the hotspot that it guarded. Furnishes the room's view.
struct TimedTarget {
  /// A creature that, once hit, first makes for one frame of its run, and dies there.
  struct LastStand {
    int frame;
    bool& reached;
  };

  /// Children of the room.
  std::string creature;
  std::string death;
  /// A multi-use item.
  int takes;
  bool& hit;
  /// Frames of its run: it takes taps from `armedFrom` on, but a hit only in the windows.
  int armedFrom;
  std::vector<FrameSpan> hitWindows;
  /// Otherwise it makes one run, and rests until it is woken again.
  bool loops = false;
  /// Where its run passes in front of the room's hotspots.
  std::vector<FrameSpan> hidesHotspots;
  std::optional<LastStand> lastStand;

  void install(ViewObject& room) const;
};

}  // namespace nightlatch::game2
