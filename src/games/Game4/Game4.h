#pragma once

#include "escape_frame/drag_to_use.h"
#include "games/Game4/MyVar4.h"

namespace nightlatch::game4 {

/// Hollow House: hall, door room and washroom in a row, each with close-ups of its own.
class Game4 : public DragToUse {
 public:
  explicit Game4(GameHost host);

 private:
  void addDrops();
  void furnishBone(Clip& panel);
  /// The frame of the bone close-up's backdrop that shows the room the player is in.
  int roomShown();

  // Each adds a room and its close-ups.
  void addHall();
  void addDoorRoom();
  void addWashroom();

  void furnishHall(Clip& view);
  void furnishBoard(Clip& view);
  void furnishDoorRoom(Clip& view);
  void furnishWashroom(Clip& view);
  void furnishTap(Clip& view);
  void furnishBasin(Clip& view);

  /// A close-up whose clue one tap shows. Its child `reveal` plays for that tap, not on a return.
  static Furnish revealing(const char* object, bool& opened, bool& seen);

  MyVar4& vars = recordAs<MyVar4>();
};

}  // namespace nightlatch::game4
