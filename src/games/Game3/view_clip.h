#pragma once

#include <string>
#include <vector>

#include "escape_frame/objects/in_place_close_ups.h"

namespace nightlatch::game3 {

/// A room whose objects `m1` to `m5` open in place. Unlike a hub it has no list of live spots:
/// an object is tapped itself, for as long as its flags allow.
class ViewClip : public InPlaceCloseUps {
 public:
  struct Object {
    /// Its gate: it opens once all of `openedBy` are set, and until all of `closedBy` are.
    Flags openedBy;
    Flags closedBy;
    FrameRef openFrame = kOpenFrame;
    /// A hot area that is tapped in its stead.
    std::string opener;
  };

  /// Sets up the wrapper `view` and the room `dor` inside it.
  static ViewClip& inside(Clip& view, std::vector<Object> objects);
  ViewClip(Clip& view, std::vector<Object> objects);

 private:
  const Object& object(int spot) const { return objects_.at(spot - 1); }

  bool live(int spot) const override;
  /// Also one whose task was done while it was open.
  bool reopensOnResume(int spot) const override { return allSet(object(spot).openedBy); }
  Clip& opener(int spot) const override;
  FrameRef openFrame(int spot) const override { return object(spot).openFrame; }

  std::vector<Object> objects_;
};

/// The room look `ss` of an object, a display copy. It is one frame further for each stage that
/// the object has reached, and the last shows the reward until that is taken.
struct RoomLook {
  Flags stages;
  std::string reward;
  const bool& taken;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch::game3
