/*
 * Building the game hands the base its bar, flight, sounds and a fresh progress record, then adds
 * the rooms, the item windows and the counted items. After that the code here keeps the inventory
 * bar in step with the record. The flags sym1 and sym2 decide what the shape board's slot shows
 * and whether the shapes' slots carry a lens.
 */
#include "games/Game7/Game7.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game7 {
namespace {

GameDesign::Sounds sounds() {
  return {.pickUp = "Button", .slot = "Button", .use = "Button", .move = "", .tile = ""};
}

PickUpFlight flight() {
  return {
      .zoom = {.zoomPoint = {450, 217}, .scale = 3, .growing = 400ms, .shrinking = 200ms},
      .endPoint = Point{40, 110},
      .toEndPoint = 200ms,
      .furtherPiece = PickUpFlight::Zoom{.zoomPoint = {470, 230}, .scale = 3, .shrinking = 200ms}};
}

}  // namespace

// `vars` is bound through recordAs once the base is built, so the record has to be passed up here.
Game7::Game7(GameHost host)
    : TapToUse(std::move(host),
               {.library = "Game7",
                .store = "fennimorrow",
                .total = Item::Count,
                .bar = {.axis = Axis::Down,
                        .scroller = InventoryScroller::bySteps(),
                        .keepsItemsInView = false},
                .flight = flight(),
                .sounds = sounds()},
               std::make_unique<MyVar7>()) {
  addLanding();
  addHut();
  addWindows();

  bar().declare(CountedItem{Item::Diamond, vars.DiamondCount});
  bar().declare(CountedItem{Item::Ant, vars.AntCount});
  bar().declare(CountedItem{Item::Leg, vars.LegCount});
  bar().declare(CountedItem{Item::Red, vars.RedCount});
}

void Game7::onFirstView() {
  vars.windows = false;
  showBoardShapes();
}

void Game7::pressSlot(int item) {
  TapToUse::pressSlot(item);
  const bool shape = item == Item::Fshape || item == Item::Sshape;
  // The base handles the tap first. A shape is then laid only in the board's own window, f19, when
  // win19 is unset and an earlier shape already lies there.
  if (shape && label() == "f19" && !vars.win19 && vars.one) placeShape();
}

void Game7::showBoardShapes() {
  Clip& board = bar().slot(Item::Board);
  board["m19"].setVisible(vars.sym1);
  board["m22"].setVisible(vars.sym2);
  showShapeLenses();
}

void Game7::showShapeLenses() {
  // A shape's slot opens the board only while nothing lies on it; after that it only lays the
  // shape, from the board's own window.
  const bool opensBoard = !vars.sym1 && !vars.sym2;
  for (const int shape : {Item::Fshape, Item::Sshape})
    bar().slot(shape)["lens"].setVisible(opensBoard);
}

// The flags are tested when the action runs, so one action can follow each taking and removes the
// item only after the last.
Action Game7::removesWhen(int item, Flags taken) {
  return [this, item, taken = std::move(taken)] {
    if (allSet(taken)) bar().remove(item);
  };
}

}  // namespace nightlatch::game7
