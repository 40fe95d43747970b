#pragma once

#include "escape_frame/objects/close_up_hub.h"
#include "escape_frame/tap_to_use.h"
#include "games/Game10/MyVar10.h"

namespace nightlatch::game10 {

/// The Midnight Feast: a haunted house whose ghosts wait for a feast, cooked from what its twelve
/// rooms hold.
class Game10 : public TapToUse {
 public:
  explicit Game10(GameHost host);

 private:
  void onFirstView() override;
  void addRooms();
  void addItems();
  void addItemCloseUps();

  void furnishMain(Clip& view);
  void furnishF1(Clip& view);
  void furnishF2(Clip& view);
  void furnishF3(Clip& view);
  void furnishF4(Clip& view);
  void furnishF5(Clip& view);
  void furnishF6(Clip& view);
  void furnishF7(Clip& view);
  void furnishF8(Clip& view);
  void furnishF9(Clip& view);
  void furnishF10(Clip& view);
  void furnishF11(Clip& view);

  MyVar10& vars = recordAs<MyVar10>();

  void addShootingAndFillingCloseUps();
  /// Once the arrow has flown, the chapel's red box opens as the chapel shows.
  void springTheRedBox(Clip& box);
  static constexpr Plays kRedBoxOpens{2, 33, 34};
  /// The kitchen's cake, in the first close-up of its hub, the stick place that is its fifth, and
  /// the lamp hook.
  void furnishCakeAndStick(CloseUpHub& hub, Clip& room);
};

}  // namespace nightlatch::game10
