// The five items that are looked at closely, and what is made of each.

#include "escape_frame/kinds.h"
#include "games/Game2/Game2.h"

namespace nightlatch::game2 {

// The ham and the pumpkin form a chain: the hammer breaks the ham, and the pieces go into the
// pumpkin, which yields a ball. An item is finished with its product's pick-up, not when another
// item is used on it, so the player can leave in between and come back for the product.
void Game2::addItemCloseUps() {
  const Action hamIsSpent = itemCloseUps().finishing(Item::Ham);
  const Furnish ham = holding("content", ItemTarget{"w1", Item::Hammer, vars.hams_hit, {2, 4, 5}},
                              PickUp{Item::HamPieces, vars.hams_taken, "hams", hamIsSpent});
  const Action pumpkinIsSpent = itemCloseUps().finishing(Item::Pumpkin);
  const Furnish pumpkin =
      holding("content", ItemTarget{"w1", Item::HamPieces, vars.hams1_hit, {2, 14, 15}},
              PickUp{Item::Ball, vars.ball2, "pt", pumpkinIsSpent});

  // The frame picks the item's page in the shared panel, so no two entries may have the same one.
  // The holder differs from the rest: any of the six feathers opens it too, and it runs
  // `holder_.settle` when it is closed.
  itemCloseUps().add({
      {.item = Item::Ham, .frame = 2, .furnish = ham},
      {.item = Item::Pumpkin, .frame = 3, .furnish = pumpkin},
      {.item = Item::Holder,
       .frame = 4,
       .furnish = by(&Game2::furnishHolder),
       .alsoOpenedBy = {Item::Feather1, Item::Feather2, Item::Feather3, Item::Feather4,
                        Item::Feather5, Item::Feather6},
       .unless = holder_.pieces,
       .closed = [this] { holder_.settle(*this); },
       .shows = holder_.pieces},
      {.item = Item::Oil, .frame = 5, .furnish = by(&Game2::furnishOil)},
      {.item = Item::Vial, .frame = 6, .furnish = by(&Game2::furnishVial)},
  });
}

// The flags and pieces count the places, not the feathers. The first place takes `Item::Feather3`
// and sets `feather1_hit`, so `feather1_hit` says nothing about `Item::Feather1`, which sets
// `feather5_hit`. With all six in, the clip jumps to frame 2 and the quill can be taken, which
// finishes the holder.
void Game2::furnishHolder(Clip& panel) {
  const Action finished = itemCloseUps().finishing(Item::Holder);
  furnish(panel["content"],
          SocketSet{.area = "w1",
                    .sockets = {{Item::Feather3, vars.feather1_hit, "f1"},
                                {Item::Feather6, vars.feather2_hit, "f2"},
                                {Item::Feather5, vars.feather3_hit, "f3"},
                                {Item::Feather4, vars.feather4_hit, "f4"},
                                {Item::Feather1, vars.feather5_hit, "f5"},
                                {Item::Feather2, vars.feather6_hit, "f6"}},
                    .look = SocketLook::Appears,
                    .complete = vars.feathers_hit,
                    .plays = jumpTo(2)},
          PickUp{Item::Quill, vars.feather_taken, "feather", finished});
}

void Game2::furnishOil(Clip& panel) {
  // The second arrow takes the oil away, so its place stays shut while the first is still in it.
  Clip& oil = panel["content"];
  // Container and shutter move together: the first place is shown empty just when the second one
  // is uncovered.
  const auto emptyFirstPlace = [&oil] {
    oil["container"].gotoAndStop(2);
    oil["shutter"].gotoAndStop(2);
  };
  // The shutter goes to frame 2 first, and its lid is looked up after that. The helper is captured
  // by value because this runs long after `furnishOil` has returned.
  const auto springSecondLid = [&oil, emptyFirstPlace] {
    emptyFirstPlace();
    playHint(oil["shutter.lid"]);
  };
  // When the panel is opened again after the first arrow, the emptied state is set at once,
  // without the hint on the lid. Otherwise the cover plays frames 2 to 6, the ammo 7 to 18, and
  // taking the arrow springs the second lid.
  if (vars.arrow1) {
    emptyFirstPlace();
  } else {
    furnish(oil["container.first"],  //
            CoverClip{"click", vars.click17, {2, 5, 6}},
            ItemTarget{"w1", Item::Ammo, vars.ambu1_hit, {7, 17, 18}},
            PickUp{Item::Arrow, vars.arrow1, "pt", springSecondLid});
  }
  // Taking this arrow finishes the oil. The need for `arrow1` keeps that from happening while the
  // first arrow is still inside.
  furnish(oil["second"],
          ItemTarget{.area = "w1",
                     .takes = Item::Ammo,
                     .used = vars.ambu2_hit,
                     .plays = {2, 12, 13},
                     .needs = {vars.arrow1}},
          PickUp{Item::Arrow, vars.arrow2, "pt", itemCloseUps().finishing(Item::Oil)});
}

// One clip serves two fillings. The first fire jumps to frame 2, where the first full vial is
// taken. After that the state puts the clip on frame 3, from which the second fire jumps to 4 for
// the second vial. The steps after `From{3}` belong to that second round, so their order matters.
void Game2::furnishVial(Clip& panel) {
  const Action filled = itemCloseUps().finishing(Item::Vial);
  furnish(panel["content"],  //
          ItemTarget{"w1", Item::Fire, vars.fire1_hit, jumpTo(2)}, StateClip{{vars.vil1_taken, 3}},
          PickUp{Item::FullVial1, vars.vil1_taken, "vil1", filled}, From{3},
          ItemTarget{"w1", Item::Fire, vars.fire2_hit, jumpTo(4)},
          PickUp{Item::FullVial2, vars.vil2_taken, "vil2", filled});
}

}  // namespace nightlatch::game2
