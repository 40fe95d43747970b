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

Game7::Game7(GameHost host)
    : TapToUse(std::move(host),
               {.library = "Game7",
                .store = "fennimorrow",
                .total = Item::Count,
                .bar = {.axis = Axis::Down, .scroller = InventoryScroller::bySteps()},
                .flight = flight(),
                .pickUpSaves = false,
                .sounds = sounds()},
               std::make_unique<MyVar7>()) {
  addLanding();
  addHut();
  addWindows();
  declareItems();

  bar().declare(CountedItem{Item::Diamond, vars.DiamondCount});
  bar().declare(CountedItem{Item::Ant, vars.AntCount});
  bar().declare(CountedItem{Item::Leg, vars.LegCount});
  bar().declare(CountedItem{Item::Red, vars.RedCount});
}

void Game7::declareItems() {
  MyVar7& v = vars;
  // A save made while the shape board's window was open from a shape's slot: the window is not
  // open on resume, and the board that its closing would have given is given now.
  v.declareRule([this, &v](GameRecord::Mends& mends) -> std::optional<std::string> {
    if (v.win19 && !overlays().isOpen(Overlay::Kind::ItemWindow)) {
      v.win19 = false;
      mends.emplace_back("the shape board's window is no longer open");
    }
    if (v.one && !v.obj34Num && !v.win19) {
      v.obj34Num = true;
      std::erase(v.array, Item::Board);
      v.array.insert(v.array.begin(), Item::Board);
      mends.emplace_back("the shape board was given");
    }
    return std::nullopt;
  });
  v.declareItem(Item::Board, [&v] { return v.obj34Num && !v.l8; });
  v.declareItem(Item::Apple, v.apple_taken, {v.apple_hit});
  v.declareItem(Item::Key, v.key_taken, {v.key_hit});
  v.declareItem(Item::Drum, [&v] { return v.drum_taken && !v.red3; });
  v.declareItem(Item::Thread, v.thread_taken, {v.thread_hit});
  v.declareItem(Item::Key1, v.key1_taken, {v.key2_hit});
  v.declareItem(Item::Axe, [&v] { return v.axe_taken && !v.axe1_taken; });
  v.declareItem(Item::Box, [&v] { return v.box_taken && !(v.diamond2 && v.gkey_taken); });
  v.declareItem(Item::Net, v.net_taken, {v.net_hit});
  v.declareItem(Item::Lstick, v.lstick_taken, {v.stick_hit});
  v.declareItem(Item::Star, v.star_taken, {v.star_hit});
  v.declareItem(Item::Paper, [&v] { return v.paper_taken && !v.num2323; });
  v.declareItem(Item::Towel, v.towal_taken, {v.towal_hit});
  v.declareItem(Item::Key3, v.key3_taken, {v.key3_hit});
  v.declareItem(Item::Wstick, v.wstick_taken, {v.wwstick_hit});
  v.declareItem(Item::Doll, v.doll_taken, {v.doll_hit});
  v.declareItem(Item::Knife, v.knife_taken, {v.knife_hit});
  v.declareItem(Item::Thread1, [&v] { return v.thread1_taken && !v.koki1_taken; });
  v.declareItem(Item::Fshape, v.fshape_taken, {v.sym1});
  v.declareItem(Item::Gkey, v.gkey_taken, {v.gkey_hit});
  v.declareItem(Item::Sshape, v.sshape_taken, {v.sym2});
  v.declareItem(Item::Paper1, [&v] { return v.paper1_taken && !v.countclick; });
  v.declareItem(Item::Bstick, v.bstick_taken, {v.bstick_hit});
  v.declareItem(Item::Woodstick, v.woodstick_taken, {v.woods_hit});
  v.declareItem(Item::Cutter, v.cutter_taken, {v.cutter_hit});
  v.declareItem(Item::Net1, [&v] { return v.net1_taken && !(v.ant2 && v.leg1); });
  v.declareItem(Item::Paper3, [&v] { return v.paper3_taken && !v.puzzle; });
  v.declareItem(Item::Koki1, v.koki1_taken, {v.koki_hit});
  v.declareItem(Item::Koki, v.koki_taken, {v.lock_hit});
  v.declareItem(Item::Axe1, v.axe1_taken, {v.axe1_hit});
  v.declareCounted(Item::Diamond, v.DiamondCount, {v.diamond1, v.diamond2},
                   {v.diamond1_hit, v.diamond2_hit});
  v.declareCounted(Item::Ant, v.AntCount, {v.ant1, v.ant2}, {v.ant1_hit, v.ant2_hit});
  v.declareCounted(Item::Leg, v.LegCount, {v.leg1, v.leg2}, {v.leg1_hit, v.leg2_hit});
  v.declareCounted(Item::Red, v.RedCount, {v.red1, v.red2, v.red3},
                   {v.red1_hit, v.red2_hit, v.red3_hit});
}

void Game7::onFirstView() {
  vars.windows = false;
  showBoardShapes();
}

void Game7::pressSlot(int item) {
  TapToUse::pressSlot(item);
  const bool shape = item == Item::Fshape || item == Item::Sshape;
  if (shape && label() == "f19" && !vars.win19 && vars.one) placeShape();
}

void Game7::showBoardShapes() {
  Clip& board = bar().slot(Item::Board);
  board["m19"].setVisible(vars.sym1);
  board["m22"].setVisible(vars.sym2);
}

Action Game7::removesWhen(int item, Flags taken) {
  return [this, item, taken = std::move(taken)] {
    if (allSet(taken)) bar().remove(item);
  };
}

}  // namespace nightlatch::game7
