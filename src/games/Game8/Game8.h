#pragma once

#include "escape_frame/drag_to_use.h"
#include "games/Game8/MyVar8.h"

namespace nightlatch::game8 {

/// The Sealed Cottage: an overgrown yard, and the two rooms of the cottage behind its door.
class Game8 : public DragToUse {
 public:
  explicit Game8(GameHost host);

 private:
  void addDrops();

  // Each adds a room and its close-ups.
  void addYard();
  void addFrontRoom();
  void addBackRoom();

  void furnishYard(Clip& view);
  void furnishFrontRoom(Clip& view);
  void furnishBackRoom(Clip& view);
  void furnishCabinet(Clip& view);
  void furnishBoard(Clip& view);
  void furnishCasket(Clip& panel);
  void markLensOut(bool out);

  MyVar8& vars = recordAs<MyVar8>();
  /// No hotspot leads to the view behind the cabinet: the cabinet itself does.
  const bool never_ = false;
  /// All three buttons are in the board's sockets.
  bool buttonsIn_ = false;
  /// The stick has just sprung the cabinet's catch, and the cabinet is to open before the player.
  bool catchJustSprung_ = false;
};

}  // namespace nightlatch::game8
