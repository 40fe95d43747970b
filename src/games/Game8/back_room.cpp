// "f2", the back room, with the board of tiles, and its nine close-ups. What is dropped there is
// in Game8.cpp.

#include <utility>

#include "escape_frame/kinds.h"
#include "games/Game8/Game8.h"

namespace nightlatch::game8 {
namespace {

constexpr int kBoard = 4;
constexpr int kBoardLast = 17;
constexpr int kLensOpen = 8;
constexpr int kLensHeld = 36;
constexpr int kLensUsed = 37;
constexpr int kCabinetAway = 42;
constexpr int kCabinetOpen = 43;

/// Three branches meet at tile 7: 1, 2 and 3 above it, 4, 5 and 6 to its left, 9, 10 and 11 below.
std::vector<TileBoard::Tile> branchTiles() {
  // clang-format off
  return {
    // Each is {the picture that it starts with, {its partners}}.
    {1, {3}}, {2, {3}}, {2, {1, 2, 7}},       // tiles 1 to 3
    {1, {5, 6}}, {1, {4, 7}}, {3, {4}},       // 4 to 6
    {4, {3, 5, 8, 9}}, {3, {7}},              // 7 and 8
    {3, {7, 10}}, {3, {9, 11}}, {2, {10}},    // 9 to 11
  };
  // clang-format on
}

bool branchesSorted(const std::vector<int>& frames) {
  constexpr std::array<int, 11> kGoal = {3, 3, 3, 2, 2, 2, 4, 0, 1, 1, 1};
  for (std::size_t tile = 0; tile < kGoal.size(); ++tile) {
    if (kGoal[tile] != 0 && frames[tile] != kGoal[tile]) return false;
  }
  return true;
}

}  // namespace

void Game8::addBackRoom() {
  const Furnish lensCover = [this](Clip& closeUp) {
    Clip& place = closeUp["dor6"];
    furnish(place, CoverClip{"mc", vars.open12, {2, 7, kLensOpen}});
    // The lens plays it again and again. Back in the bar, it stays up over the etching for as long
    // as the player reads it, and a tap puts it away.
    script(place, {9, kLensHeld, kLensHeld});
    markLensOut(false);
    place.onFrame(kLensHeld, [this, &place] {
      markLensOut(false);
      Clip& shut = place["shut"];
      shut.arm(Gesture::Click, [&place, &shut] {
        shut.disarm();
        place.gotoAndStop(kLensUsed);
      });
    });
    place.onFrame(kLensUsed, [&place] { place.gotoAndStop(kLensOpen); });
  };
  const Furnish stickBox = holding("dor8", OnFrame{55, [this] {
                                                     catchJustSprung_ = true;
                                                     gotoAndStop("f17");
                                                   }});
  const Furnish jugBox = holding("dor9", From{19}, PickUp{Item::Star, vars.star_taken, "pt1"});
  const Furnish featherCover = holding("cover", CoverClip{"mc", vars.open9, jumpTo(2)},
                                       PickUp{Item::Feather, vars.feather_taken, "pt1"});
  const Furnish pots = holding("dor17", From{65}, PickUp{Item::Pot2, vars.pot2_taken, "pt1"});
  // Stepping back from the cabinet: input comes back on arrival, and the button can be taken here.
  const Furnish behindCabinet = [this](Clip& closeUp) {
    furnish(closeUp["tile"], PickUp{Item::Button2, vars.but2_taken, "pt1"});
    EnabledFunc();
  };

  navigation().addRooms({{.label = "f2", .furnish = by(&Game8::furnishBackRoom), .left = "f1"}});
  // clang-format off
  navigation().addCloseUps("f2", {
    // view hotspot furnishing                  closed by               opened by
    {"f12", "mv17", lensCover,                  {vars.puzzlesolved2}},
    {"f14", "mv52", nullptr,                    {vars.puzzlesolved2},   {vars.gpot_hitted}},
    {"f16", "mv18", stickBox,                   {vars.stick1_hitted}},
    {"f17", "mv16", by(&Game8::furnishCabinet), {vars.but2_taken}},
    {"f18", "toF18", behindCabinet,             {},                     {never_}},
    {"f19", "mv44", jugBox,                     {vars.star_taken}},
    {"f21", "mv14", by(&Game8::furnishBoard),   {vars.hammer_taken}},
    {"f22", "mv46", featherCover,               {vars.feather_taken}},
    {"f30", "mv60", pots,                       {vars.pot2_taken}},
  });
  // clang-format on
}

void Game8::furnishCabinet(Clip& view) {
  Clip& cabinet = view["cabinet"];
  const bool opening = vars.stick1_hitted && !vars.open7;
  furnish(cabinet, StateClip{{vars.open7, kCabinetOpen}},
          OnFrame{kCabinetAway, [this] { gotoAndStop("f18"); }}, From{kCabinetOpen},
          PickUp{Item::Button2, vars.but2_taken, "pt1"});
  if (!opening) return;
  vars.open7 = true;
  // It opens by itself as the stick springs its catch, and shows the player what is behind. A game
  // that was left in the middle of that finds it open.
  if (!std::exchange(catchJustSprung_, false)) {
    cabinet.gotoAndStop(kCabinetOpen);
    return;
  }
  DisabledFunc();
  cabinet.gotoAndPlay(2);
}

void Game8::furnishBoard(Clip& view) {
  Clip& panel = view["dor12"];
  buttonsIn_ = vars.but1_hitted && vars.but2_hitted && vars.but3_hitted;
  const TileBoard branches{
      .tiles = branchTiles(),
      .goal = Answer::passing(branchesSorted),
      .opening = {.needs = {vars.bag_hitted, vars.blood_hitted, vars.lens_hitted},
                  .solved = vars.puzzlesolved2,
                  .plays = {5, 16, kBoardLast},
                  .then = [this] { bar().remove(Item::Lens); }},
      .glow = {.colour = 0x00FF00, .strength = 3}};
  furnish(panel, StateClip{{buttonsIn_, kBoard}}, From{kBoard}, TileSwapPuzzle{branches},
          PickUp{Item::Hammer, vars.hammer_taken, "pt2"});
  script(panel, {2, 3, kBoard});
  // The seals down its side show which parts of the answer have been found. They stand only on
  // the board's own frames, so they are set as it is built and again as the board comes.
  const auto lightSeals = [this, &panel] {
    const bool* const found[] = {&vars.blood_hitted, &vars.bag_hitted, &vars.lens_hitted};
    for (int seal = 1; seal <= 3; ++seal) {
      if (Clip* shown = panel.find(numbered("seal", seal)))
        shown->gotoAndStop(*found[seal - 1] ? 2 : 1);
    }
  };
  lightSeals();
  panel.onFrame(kBoard, lightSeals);
  // Each socket, as it comes to rest, opens the board if it was the last.
  for (const auto& [socket, rest] : {std::pair{"s1", 15}, {"s2", 12}, {"s3", 15}}) {
    panel[socket].onFrame(rest, [this, &panel] {
      buttonsIn_ = vars.but1_hitted && vars.but2_hitted && vars.but3_hitted;
      if (buttonsIn_) {
        panel.gotoAndPlay(2);
      } else {
        EnabledFunc();
      }
    });
  }
}

void Game8::furnishBackRoom(Clip& view) {
  furnish(view["hand"], PickUp{Item::Hand, vars.hand_taken, "pt1"});
  furnish(view["knife"], PickUp{Item::Knife, vars.knife_taken, "pt1"});
  furnish(view["stick"], PickUp{Item::Stick, vars.stick1_taken, "pt1"});
  furnish(view["jug"], PickUp{Item::Jug, vars.jug_taken, "pt1"});
  // The pot of green on the pale stone wakes the way to the bag's place.
  furnish(view["white"], OnFrame{2, [this] { navigation().armHotspots(); }},
          OnFrame{88, [this] { navigation().armHotspots(); }});

  furnish(view["dor6Copy"], DisplayCopy{.states = {{vars.open12, "a2"}}});
  furnish(view["dor7Copy"], DisplayCopy{.states = {{vars.bag_hitted, 52}}});
  furnish(view["dor8Copy"], DisplayCopy{.states = {{vars.stick1_hitted, 56}}});
  furnish(view["cabinetCopy"],
          DisplayCopy{.states = {{vars.open7, 19}}, .rewards = {{"pt1", vars.but2_taken}}});
  furnish(view["dor9Copy"],
          DisplayCopy{.states = {{vars.open8, 19}}, .rewards = {{"pt1", vars.star_taken}}});
  furnish(view["featherCopy"],
          DisplayCopy{.states = {{vars.open9, 2}}, .rewards = {{"pt1", vars.feather_taken}}});
  furnish(view["dor17Copy"], DisplayCopy{.states = {{vars.spring_hitted, 65},
                                                    {vars.pot1_hitted, "a4"},
                                                    {vars.fire_hitted, "a2"}},
                                         .rewards = {{"pt1", vars.pot2_taken}}});
  // The board, seen from afar: its sockets, or its tiles as they start.
  const bool allIn = vars.but1_hitted && vars.but2_hitted && vars.but3_hitted;
  furnish(view["boardCopy"], DisplayCopy{.states = {{vars.puzzlesolved2, kBoardLast},
                                                    {allIn ? vars.but1_hitted : never_, kBoard}},
                                         .rewards = {{"pt2", vars.hammer_taken}},
                                         .sockets = {{"s1", vars.but1_hitted},
                                                     {"s2", vars.but2_hitted},
                                                     {"s3", vars.but3_hitted}}});
  view["cabinetDecor"].gotoAndStop(vars.open7 ? 2 : 1);
  // Open, the catch and its stick swing out with the door, and the cabinet draws them there.
  view["dor8Copy"].setVisible(!vars.open7);
}

}  // namespace nightlatch::game8
