// "f2", the washroom, and its seven close-ups. What is dropped there is in Game4.cpp.

#include "escape_frame/kinds.h"
#include "games/Game4/Game4.h"

namespace nightlatch::game4 {

// The tap and the basin are furnished by methods, the other five views by values built here. Those
// two need more than a fixed list of parts: one sends the player on, the other first looks at a
// flag.
void Game4::addWashroom() {
  const Furnish cloth = holding("pts1", PickUp{Item::Cloth, vars.cloth_taken});
  const Furnish bottle = holding("bf", PickUp{Item::Bottle, vars.bottle_taken});
  // Each lamp has two flags: `lamp_clicked1` moves its copy in the room, while `devil_seen1`
  // counts as a clue for the hall's devil lock. That lock needs both devils.
  const Furnish lamp1 = revealing("lamp", vars.lamp_clicked1, vars.devil_seen1);
  const Furnish lamp2 = revealing("lamp", vars.lamp_clicked2, vars.devil_seen2);
  // The clue is on the hall's television. Solving this sets `arrows_used`, which closes the
  // television's view.
  const DialLock arrowDials{
      .answer = {2, 3, 2, 1},
      .opening = {.needs = {vars.arrows_seen}, .solved = vars.arrows_used, .plays = {2, 9, 10}}};
  const Furnish arrowLock =
      holding("lock", arrowDials, PickUp{Item::Round1, vars.round_taken1, "pt1"});

  navigation().addRooms({{.label = "f2", .furnish = by(&Game4::furnishWashroom), .left = "f1"}});
  // clang-format off
  navigation().addCloseUps("f2", {
    // view hotspot furnishing                closed by
    {"f9",  "m23",  cloth,                    {vars.cloth_taken}},
    {"f15", "m22",  bottle,                   {vars.bottle_taken}},
    {"f18", "m24",  lamp1,                    {vars.devils_used}},
    {"f19", "m26",  lamp2,                    {vars.devils_used}},
    {"f22", "m25",  arrowLock,                {vars.round_taken1}},
    {"f23", "m27",  by(&Game4::furnishTap),   {vars.ghost_used}},
    {"f24", "m28",  by(&Game4::furnishBasin), {vars.ghost_used}},
  });
  // clang-format on
}

void Game4::furnishWashroom(Clip& view) {
  furnish(view["bt1"], PickUp{Item::MopStick, vars.mobstick_taken});
  furnish(view["bt2"], PickUp{Item::ClothStick, vars.clothstick_taken});
  // The bottle and the cloth, seen from afar.
  view["ff"].setVisible(!vars.bottle_taken);
  view["ct"].setVisible(!vars.cloth_taken);

  furnish(view["tapCopy"], DisplayCopy{.states = {{vars.tap_closed, 29}}});
  // The close-up of the tap hides its own sludge by this same flag, so one use of the mop clears
  // both.
  view["sludge"].setVisible(!vars.mobstick_hitted);
  furnish(view["cabinetCopy"],
          DisplayCopy{.states = {{vars.arrows_used, 2}}, .rewards = {{"pt1", vars.round_taken1}}});
  furnish(view["lamp1Copy"], DisplayCopy{.states = {{vars.lamp_clicked1, 2}}});
  furnish(view["lamp2Copy"], DisplayCopy{.states = {{vars.lamp_clicked2, 2}}});
}

void Game4::furnishTap(Clip& view) {
  view["sludge"].setVisible(!vars.mobstick_hitted);
  // Closing the tap takes the player straight to the basin, which drains on arrival.
  furnish(view["tap"], CoverClip{"w1", vars.tap_closed, {2, 51, 52}}, ClueView{2, vars.ghost_seen1},
          OnFrame{51, [this] { gotoAndStop("f24"); }});
}

// With the tap still open nothing is furnished, so the water can't drain and `ghost_seen2` stays
// unset, which keeps the letter lock in "f1" shut. After draining, `water_drained` makes a later
// visit start at "cc".
void Game4::furnishBasin(Clip& view) {
  if (!vars.tap_closed) return;
  furnish(view["wb.ww"],  //
          StateClip{{vars.water_drained, "cc"}}, LockedAnimation{{2, 43, 44}},
          SetsFlag{2, vars.water_drained}, ClueView{45, vars.ghost_seen2});
}

}  // namespace nightlatch::game4
