#pragma once

#include "escape_frame/tap_to_use.h"
#include "games/Game6/MyVar6.h"

namespace nightlatch::game6 {

/// House of Masks: a hall with five doors off it, and a lock in every room.
class Game6 : public TapToUse {
 public:
  explicit Game6(GameHost host);

 private:
  void onFirstView() override;
  void addItemCloseUps();

  void furnishHall(Clip& view);
  void furnishClockRoom(Clip& view);
  void furnishStudy(Clip& view);
  void furnishGallery(Clip& view);
  void furnishWorkshop(Clip& view);
  void furnishBallroom(Clip& view);

  /// The gourd shows its carved look in the bar once the knife has cut it.
  void showGourdCarved();

  MyVar6& vars = recordAs<MyVar6>();
};

}  // namespace nightlatch::game6
