#pragma once

#include <string>
#include <vector>

#include "escape_frame/objects/view_object.h"
#include "escape_frame/view_navigation.h"

namespace nightlatch::game3 {

/// A room whose objects `m1` to `m5` open in place. Unlike a hub it has no hot areas and no list of
/// live spots: an object is tapped itself, for as long as its gate flags are not all set.
class ViewClip : public InPlaceCloseUps {
 public:
  struct Object {
    Flags closedBy;
    Flags openedBy;
    FrameRef closeUpFrame = 2;
    /// A hot area that is tapped in its stead.
    std::string opener;
  };

  /// Sets up the wrapper `view` and the room `dor` inside it.
  static ViewClip& inside(Clip& view, std::vector<Object> objects);
  ViewClip(Clip& room, std::vector<Object> objects);

  /// Arms the objects as their gates now stand.
  void clipFuns1();
  void endFun() override;
  void endFun1() override;

 private:
  int count() const { return static_cast<int>(objects_.size()); }
  Clip& object(int number) const { return room_[numbered("m", number)]; }
  Clip& opener(int number) const;
  void open(int number);
  void showOpen(int number);

  Clip& room_;
  GameBase& game_;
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
