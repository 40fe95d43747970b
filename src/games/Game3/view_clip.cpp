/*
 * Decides from saved flags when an object in a Game 3 room may open in place, and what its small
 * copy in the room shows.
 */
#include "games/Game3/view_clip.h"

#include "escape_frame/objects/view_wrapper.h"

namespace nightlatch::game3 {
namespace {

constexpr Duration kOpeningDelay = 20ms;
const ViewWrapper kWrapper{.forgetsAtClick = true};

}  // namespace

ViewClip& ViewClip::inside(Clip& view, std::vector<Object> objects) {
  return view["dor"].attach<ViewClip>(view, std::move(objects));
}

// The base is initialised before `objects_`, so the size is read while the list is still whole;
// only then is it moved.
ViewClip::ViewClip(Clip& view, std::vector<Object> objects)
    : InPlaceCloseUps(view["dor"], static_cast<int>(objects.size()), kOpeningDelay,
                      &kWrapper.arm(view)),
      objects_(std::move(objects)) {}

bool ViewClip::live(int spot) const {
  return Gate{object(spot).openedBy, object(spot).closedBy}.open();
}

Clip& ViewClip::opener(int spot) const {
  const std::string& hotArea = object(spot).opener;
  return hotArea.empty() ? closeUp(spot) : room()[hotArea];
}

// The frame depends on how many stages are set, not which: two of three give frame 3. The reward
// is touched only once all are set.
void RoomLook::install(ViewObject& object) const {
  object.whenResting([*this, &clip = object.clip()] {
    Clip& look = clip["ss"];
    look.gotoAndStop(1 + static_cast<int>(std::ranges::count_if(stages, std::identity{})));
    if (allSet(stages)) look[reward].setVisible(!taken);
  });
}

}  // namespace nightlatch::game3
