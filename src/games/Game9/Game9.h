#pragma once

#include "escape_frame/drag_to_use.h"
#include "games/Game9/MyVar9.h"

namespace nightlatch::game9 {

/// Gravedigger's Gate: a yard behind a guard dog, the cottage's porch, its kitchen and its cellar.
class Game9 : public DragToUse {
 public:
  explicit Game9(GameHost host);

 private:
  void addDrops();
  void addItemCloseUps();
  void onFirstView() override;
  /// Slots 10 and 18 show on their frame 2 that their clue was read.
  void markReadClues();

  // Each adds a room and its close-ups.
  void addYard();
  void addPorch();
  void addKitchen();
  void addCellar();

  void furnishYard(Clip& view);
  void furnishPorch(Clip& view);
  void furnishKitchen(Clip& view);
  void furnishCellar(Clip& view);
  void furnishEyePlace(Clip& view);

  MyVar9& vars = recordAs<MyVar9>();
};

}  // namespace nightlatch::game9
