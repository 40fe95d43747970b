#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/time/scheduler.h"

namespace nightlatch {

/// A direction on the stage: along x, or along y.
enum class Axis { Across, Down };

inline double along(Point point, Axis axis) { return axis == Axis::Across ? point.x : point.y; }
inline double along(const Clip& clip, Axis axis) { return along(clip.position(), axis); }
void setAlong(Clip& clip, Axis axis, double value);
/// A tween of a clip to `value` on one axis.
TweenTo tweenAlong(Axis axis, double value, Easing easing = Easing::QuadraticOut);

/// A button of the bar's scroller, a child of `pannals`. Each press moves `content` by `by` along
/// the bar's axis (negative shows later places), but only while `content` stands short of `limit`.
struct ScrollButton {
  std::string name;
  Gesture gesture;
  double by;
  double limit;
};

/// The bar's scrolling clip. Input is off while `content` moves. Without buttons, none scrolls.
struct InventoryScroller {
  std::vector<ScrollButton> buttons;
  Duration time = 0ms;

  /// A page at a time in 1 s, both buttons on press: `mov_up1` onwards, `mov_dwn` back.
  static InventoryScroller byPages(int pages, double page = 320.5);
  /// Down, 347 a step in 0.5 s: `Up_Arr` on press as far as -1300, `Down_Arr` on click to 20.
  static InventoryScroller bySteps();

  /// The button that shows later places, or earlier ones.
  const ScrollButton& onwards() const;
  const ScrollButton& back() const;
};

/// The bar `pannals`. Where it stands, its window and the pitch of its places are the art's: the
/// clip `window` masks `content`, whose markers `nn0`, `nn1` and so on are the places.
struct BarDesign {
  /// The way in which the places run, and in which the scroller moves `content`.
  Axis axis = Axis::Across;
  InventoryScroller scroller;
  /// The scroller steps towards what is held: a new item's slot comes into view as it flies in,
  /// and a bar that shows only empty places once an item has left steps back to the last one.
  /// Otherwise the bar stays where the player scrolled it.
  bool keepsItemsInView = true;
};

/// How a new item's large picture, `called`, flies when it is taken, and how its slot comes in.
struct PickUpFlight {
  /// The picture grows on its way to `zoomPoint` and shrinks there again.
  struct Zoom {
    /// Otherwise it starts where the finger is.
    bool fromZoomPoint = false;
    Point zoomPoint;
    double scale;
    Duration growing = 500ms;
    Duration shrinking = 300ms;
  };

  /// The new slot waits at `entry` on `axis`, and each held slot glides along it to its marker.
  /// Without one, slots jump to their markers.
  struct Seating {
    Axis axis;
    double entry;
    Duration time = 300ms;
  };

  /// `content` moves to `to` along `axis` in 0.4 s: with the zoom, or after it, when the picture
  /// has been parked. Then the flight pauses before the bar is laid out.
  struct BarMove {
    Axis axis;
    double to;
    bool afterZoom;
    Duration pause = 0ms;
  };

  Zoom zoom;
  std::optional<Seating> seating;
  std::optional<BarMove> barMove;
  /// After shrinking, the picture flies on to here before the bar is laid out.
  std::optional<Point> endPoint;
  Duration toEndPoint = 300ms;
  /// A further piece of a counted item zooms from the finger so; otherwise it only counts.
  std::optional<Zoom> furtherPiece;

  /// Grows in the middle, while the bar rewinds to its first page; the slot glides in from the
  /// side.
  static PickUpFlight zoomInPlace();
  /// From the finger to the middle; then `content` settles at `contentY` and the slot rises from
  /// below.
  static PickUpFlight riseFromBelow(double contentY = 0, Duration pause = 0ms);
  /// From the finger to the middle, and on to the bar's corner.
  static PickUpFlight intoTheCorner();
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
  BarDesign bar;
  PickUpFlight flight = PickUpFlight::zoomInPlace();
  /// Whether a slot that opens its item's close-up stays selected meanwhile.
  bool selectedUnderItsCloseUp = true;
  Sounds sounds;

  /// From a press on an arrow or a hotspot to the next view.
  Duration moveDelay = 20ms;
  /// The same for `Down_btn`.
  Duration downDelay = moveDelay;
  /// The same for a hotspot.
  Duration hotspotDelay = moveDelay;
  /// From the exit's last frame to the final page.
  Duration finalPageDelay = 500ms;
  /// Whether input goes off as soon as a lock is solved, or only when its opening starts.
  bool locksInputOnSolve = true;
  /// Whether a new game switches music and effects on again.
  bool newGameUnmutes = false;
  /// Whether the start page leaves music and effects as the sound panel has them.
  bool startPageKeepsSound = false;
};

}  // namespace nightlatch
