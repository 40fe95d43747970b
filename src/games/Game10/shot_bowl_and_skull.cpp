// Three held items looked at closely: the bow, which shoots its arrow into the chapel; the seed
// bowl, filled in the order that its outlines show; and the horned skull, whose eyes give up the
// sugar skull.

#include "escape_frame/kinds.h"
#include "games/Game10/Game10.h"
#include "games/Game10/bow_shot.h"

namespace nightlatch::game10 {

void Game10::addShootingAndFillingCloseUps() {
  const auto finishing = [this](int item) { return itemCloseUps().finishing(item); };

  const Furnish bow =
      holding("content", ItemTarget{"mc1", Item::Arrow, vars.arrow_hitted, jumpTo(2)},
              BowShot{.shot = vars.puzzlesolved13, .flown = [this] {
                        overlays().closeNewest(Overlay::Kind::ItemCloseUp);
                        // Whatever stood open in the view is left behind with it.
                        overlays().forget(Overlay::Kind::CloseUp);
                        vars.TopCount = 0;
                        vars.HitClip = false;
                        vars.FdClip = false;
                        // Shot from the chapel itself, the view stays, and the box springs there.
                        const bool inTheChapel = label() == "f7";
                        gotoAndStop("f7");
                        if (inTheChapel) springTheRedBox((*this)["view.redBox"]);
                      }});

  const Furnish seedBowl = [this, finishing](Clip& panel) {
    vars.seedsSown = vars.seed1_hitted && vars.seed2_hitted;
    furnish(panel["content"],  //
            ItemTarget{"mc1", Item::CarrotSlices, vars.cars_hitted, jumpTo(2)},
            ItemTarget{"mc2", Item::Gherkin, vars.greens_hitted, jumpTo(3)},
            ItemTarget{"mc3", Item::Berry, vars.berry_hitted, jumpTo(4)},
            SocketSet{.area = "mc4",
                      .sockets = {{Item::FirstSeed, vars.seed1_hitted, "s1"},
                                  {Item::SecondSeed, vars.seed2_hitted, "s2"}},
                      .look = SocketLook::Switches,
                      .complete = vars.seedsSown,
                      .plays = {5, 27, 28}},
            CluePaper{Page::SecondDials, vars.clue4_clicked, "pt1", finishing(Item::SeedBowl)});
  };

  const Furnish hornedSkull =
      holding("content", ItemTarget{"mc1", Item::Eye, vars.eye1_hitted, jumpTo(2)},
              ItemTarget{"mc2", Item::Eye, vars.eye2_hitted, jumpTo(3)},
              PickUp{Item::SugarSkull, vars.skull3_taken, "pt1", finishing(Item::HornedSkull)});

  itemCloseUps().add({
      {.item = Item::Bow,
       .frame = PanelFrame::Bow,
       .furnish = bow,
       .leavesTheBarUntil = &vars.puzzlesolved13,
       .closingBringsItIntoView = true},
      {.item = Item::SeedBowl,
       .frame = PanelFrame::SeedBowl,
       .furnish = seedBowl,
       .leavesTheBarUntil = &vars.clue4_clicked},
      {.item = Item::HornedSkull,
       .frame = PanelFrame::HornedSkull,
       .furnish = hornedSkull,
       .leavesTheBarUntil = &vars.skull3_taken,
       .closingBringsItIntoView = true},
  });
}

}  // namespace nightlatch::game10
