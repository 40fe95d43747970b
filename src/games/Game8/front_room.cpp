// "f1", the front room with the sealed door, and its eleven close-ups. What is dropped there is in
// Game8.cpp.

#include "escape_frame/kinds.h"
#include "games/Game8/Game8.h"

namespace nightlatch::game8 {

void Game8::addFrontRoom() {
  const Furnish mirror = holding("dor5", From{73}, PickUp{Item::Lens, vars.lens_taken, "pt1"});
  const Furnish gpot = holding("gpot", PickUp{Item::Gpot, vars.gpot_taken, "pt1"});
  const Furnish buttonCover = holding("cover", CoverClip{"mc", vars.open6, {2, 27, 28}},
                                      PickUp{Item::Button1, vars.but1_taken, "pt1"});
  const Furnish starBox = holding("dor10", From{21}, PickUp{Item::Button3, vars.but3_taken, "pt1"});
  const Furnish hamCover = holding("cover", CoverClip{"mc", vars.open10, {2, 13, 14}},
                                   PickUp{Item::Ham, vars.ham_taken, "pt1"});
  const Furnish chest = holding("dor14", From{"b2"}, CoverClip{"mc", vars.open13, {84, 95, 96}},
                                From{142}, PickUp{Item::Magic, vars.magic_taken, "pt1"});
  // What the hammer and the paper break open gives its item on its way.
  const Furnish urn = holding("dor15", OnFrame{17, [this] { subtakeInv(Item::Casket); }});
  const Furnish stove = holding("dor16", OnFrame{34, [this] { subtakeInv(Item::Fire); }});
  const Furnish pot1 = holding("pot1", PickUp{Item::Pot1, vars.pot1_taken, "pt1"});

  navigation().addRooms(
      {{.label = "f1", .furnish = by(&Game8::furnishFrontRoom), .left = "main", .right = "f2"}});
  // clang-format off
  navigation().addCloseUps("f1", {
    // view hotspot furnishing   closed by               opened by
    {"f10", "mv21", nullptr,     {vars.puzzlesolved2}},
    {"f11", "mv11", mirror,      {vars.lens_taken}},
    {"f13", "mv12", gpot,        {vars.gpot_taken}},
    {"f15", "mv43", buttonCover, {vars.but1_taken}},
    {"f20", "mv45", starBox,     {vars.but3_taken}},
    // One hotspot: the feather lock, and once the second dial lock is open, what it uncovers.
    {"f23", "mv13", nullptr,     {vars.puzzlesolved3}},
    {"f27", "mv13", hamCover,    {vars.ham_taken},       {vars.puzzlesolved3}},
    {"f25", "mv55", chest,       {vars.magic_taken}},
    {"f26", "mv9",  urn,         {vars.hammer_hitted}},
    {"f28", "mv53", stove,       {vars.paper_hitted}},
    {"f29", "mv10", pot1,        {vars.pot1_taken}},
  });
  // clang-format on
}

void Game8::furnishFrontRoom(Clip& view) {
  furnish(view["paper"], PickUp{Item::Paper, vars.paper1_taken, "pt1"});
  furnish(view["bag"], PickUp{Item::Bag, vars.bag_taken, "pt1"});
  furnish(view["bottle"], PickUp{Item::Bottle, vars.bottle1_taken, "pt1"});

  furnish(view["dor4Copy"], DisplayCopy{.states = {{vars.blood_hitted, 20}}});
  furnish(view["dor5Copy"],
          DisplayCopy{.states = {{vars.knife_hitted, 73}}, .rewards = {{"pt1", vars.lens_taken}}});
  furnish(view["coverCopy"],
          DisplayCopy{.states = {{vars.open6, 28}}, .rewards = {{"pt1", vars.but1_taken}}});
  furnish(view["dor10Copy"],
          DisplayCopy{.states = {{vars.star_hitted, 21}}, .rewards = {{"pt1", vars.but3_taken}}});
  furnish(view["dor13Copy"], DisplayCopy{.states = {{vars.feather_hitted, 127}}});
  furnish(view["dor14Copy"],
          DisplayCopy{
              .states = {{vars.hand_hitted, 142}, {vars.open13, "a3"}, {vars.hacksaw_hitted, "a2"}},
              .rewards = {{"pt1", vars.magic_taken}}});
  furnish(view["dor15Copy"], DisplayCopy{.states = {{vars.hammer_hitted, 18}}});
  furnish(view["dor16Copy"], DisplayCopy{.states = {{vars.paper_hitted, 35}}});
  view["gpotDecor"].setVisible(!vars.gpot_taken);
  view["pot1Decor"].setVisible(!vars.pot1_taken);
  // The way to the ham: the lock of the cupboard hangs open; then the door stands open, with the
  // ham on its shelf until it is taken.
  furnish(view["hamLatch"], DisplayCopy{.states = {{vars.open10, 3}, {vars.puzzlesolved3, 2}},
                                        .rewards = {{"pt1", vars.ham_taken}}});
}

}  // namespace nightlatch::game8
