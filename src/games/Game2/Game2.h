#pragma once

#include "escape_frame/inventory/holder_item.h"
#include "escape_frame/objects/item_target.h"
#include "escape_frame/tap_to_use.h"
#include "games/Game2/MyVar2.h"

namespace nightlatch::game2 {

/// The Witch's Garden: four rooms in a row, each with close-ups of its own.
class Game2 : public TapToUse {
 public:
  explicit Game2(GameHost host);

 private:
  void onFirstView() override;
  /// Either full vial is poured into either of the two places.
  static ItemTarget vialPlace(bool& poured);
  /// A reveal has drained a full vial; the empty one comes back for its second filling.
  void returnVial();

  // Each adds a room and its close-ups.
  void addGarden();
  void addShed();
  void addGraveyard();
  void addGrove();
  void addItemCloseUps();

  void furnishGarden(Clip& view);
  void furnishGardenCopies(Clip& view);
  void furnishDigSpot(Clip& view);
  void furnishNest(Clip& view);
  void furnishQuillPlace(Clip& view);
  void furnishShed(Clip& view);
  void furnishGraveyard(Clip& view);
  void furnishTiles(Clip& view);
  void furnishColourLock(Clip& view);
  void furnishAltar(Clip& view);
  void furnishAltarCopy(Clip& copy);
  void furnishFinalKey(Clip& altar);
  void furnishGrove(Clip& view);
  void furnishHolder(Clip& panel);
  void furnishOil(Clip& panel);
  void furnishVial(Clip& panel);

  MyVar2& vars = recordAs<MyVar2>();
  HolderItem holder_{.item = Item::Holder,
                     .pieces = {vars.feather1_hit, vars.feather2_hit, vars.feather3_hit,
                                vars.feather4_hit, vars.feather5_hit, vars.feather6_hit},
                     .given = vars.cccc,
                     .finished = vars.feather_taken};
};

}  // namespace nightlatch::game2
