#pragma once

#include "escape_frame/inventory/holder_item.h"
#include "escape_frame/objects/socket_set.h"
#include "escape_frame/tap_to_use.h"
#include "games/Game5/MyVar5.h"

namespace nightlatch::game5 {

/// The Captive: a witch's kitchen in three rooms, and a boy in a cage who must be set free.
class Game5 : public TapToUse {
 public:
  explicit Game5(GameHost host);

 private:
  void onFirstView() override;

  // Each adds a room and its close-ups.
  void addHearth();
  void addCage();
  void addLarder();
  void addItemCloseUps();

  void furnishHearth(Clip& view);
  void furnishHearthCopies(Clip& view);
  void furnishCage(Clip& view);
  void furnishLarder(Clip& view);
  void furnishContainer(Clip& panel);

  // The socket sets, which stand in their close-ups and, as copies, in the room beside them.
  SocketSet eyeSet();
  SocketSet boneSet();
  SocketSet spiderSet();
  SocketSet faceSet();
  SocketSet diamondSet();

  MyVar5& vars = recordAs<MyVar5>();
  HolderItem container_{
      .item = Item::Container,
      .pieces = {vars.pumkin1_hit, vars.pumkin2_hit, vars.pumkin3_hit, vars.pumkin4_hit},
      .given = vars.cccc,
      .finished = vars.shapedone};
};

}  // namespace nightlatch::game5
