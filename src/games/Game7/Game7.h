#pragma once

#include "escape_frame/tap_to_use.h"
#include "games/Game7/MyVar7.h"

namespace nightlatch::game7 {

/// River Landing: a jungle river at dawn, a hut on stilts beside it, and a boat to sail away in.
class Game7 : public TapToUse {
 public:
  explicit Game7(GameHost host);

 private:
  void pressSlot(int item) override;
  void onFirstView() override;

  // Each adds a room and its close-ups, or the item windows.
  void addLanding();
  void addHut();
  void addWindows();

  void furnishLanding(Clip& view);
  void furnishBird(Clip& view);
  void furnishBoat(Clip& view);
  void furnishLockZoom(Clip& view);
  void furnishHut(Clip& view);
  void furnishBoard(Clip& view);
  void furnishDrum(Clip& view);

  /// The key has opened the chain: the bird flies off, and the boat may be readied.
  void callfun1(Clip& view);
  /// The boat is readied by its two cleats, `bb` first.
  void readyBoat(Clip& boat2);
  /// The boat has sailed: the way into the hut and along the bank opens.
  void boatfun();
  /// A second shape laid on the board while it is open.
  void placeShape();
  /// The shape board's slot shows the shapes laid on it.
  void showBoardShapes();
  /// The shapes' slots carry a lens only while a tap on them opens the board.
  void showShapeLenses();
  void closeWindow();
  /// Takes a window's item out once all it held has been taken.
  Action removesWhen(int item, Flags taken);

  MyVar7& vars = recordAs<MyVar7>();
};

}  // namespace nightlatch::game7
