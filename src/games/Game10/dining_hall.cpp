// The dining hall "f3", beyond the kitchen, where the feast is laid and the game ends.

#include <utility>

#include "escape_frame/kinds.h"
#include "games/Game10/Game10.h"

namespace nightlatch::game10 {
namespace {

enum DiningSpot {
  Candelabra = 1,
  DustBowl,
  PhotoFrame,
  ZGrid,
  StarLock,
  LegStand,
  BellLock,
  KeyDoor,
  GhostChair,
  EyeJar
};

/// The six drawers under the candelabra, a hub inside its close-up. None opens while one is open.
class Cupboard : public CloseUpHub {
 public:
  Cupboard(Clip& room, MyVar10& vars, Clip& button)
      : CloseUpHub(
            room, {.count = 6, .live = vars.DArr1, .openingDelay = 0ms, .placing = Placing::Nested},
            &button),
        vars_(vars) {}

 private:
  bool live(int spot) const override {
    return !vars_.FdClip && std::ranges::count(vars_.DArr1, spot) > 0;
  }

  MyVar10& vars_;
};

/// The hall's close-ups that hold more than one thing, with what they share while the view shows.
class DiningHall {
 public:
  DiningHall(GameBase& game, MyVar10& vars, CloseUpHub& hub)
      : game_(game),
        vars_(vars),
        hub_(hub),
        tookFromTheCandelabra_(hub.closingForGoodOnceAll(
            Candelabra, {vars.yellow_taken, vars.plate1_taken, vars.plate2_taken, vars.plate3_taken,
                         vars.plate4_taken, vars.plate5_taken, vars.choco1_taken, vars.berry_taken,
                         vars.ivory1_taken})),
        tookFromThePhotoFrame_(hub.closingForGoodOnceAll(
            PhotoFrame,
            {vars.cake2_taken, vars.grey3_taken, vars.ivory2_taken, vars.light_taken})) {}

  void furnishCandelabra();
  void furnishPhotoFrame();
  void furnishLocks();
  void furnishGhostChair();

 private:
  void furnishCupboard(Clip& candelabra);

  GameBase& game_;
  MyVar10& vars_;
  CloseUpHub& hub_;
  /// After each of the nine things of the candelabra's close-up, the last of which retires it.
  Action tookFromTheCandelabra_;
  /// After each of the four things of the photo frame's close-up.
  Action tookFromThePhotoFrame_;
  bool photosPlaced_ = false;
};

void DiningHall::furnishCandelabra() {
  Clip& closeUp = hub_.closeUp(Candelabra);
  // The room's picture of it shows each candle set and each wick lit in the close-up.
  furnish(closeUp, OnFrame{1, [this, &closeUp] {
                             const std::pair<const char*, bool> shown[] = {
                                 {"c1", vars_.candle1_hitted}, {"c2", vars_.candle2_hitted},
                                 {"f1", vars_.fire1_hitted},   {"f2", vars_.fire2_hitted},
                                 {"f3", vars_.fire3_hitted},   {"f4", vars_.fire4_hitted},
                                 {"f5", vars_.fire5_hitted},   {"f6", vars_.fire6_hitted},
                                 {"f7", vars_.fire7_hitted},   {"f8", vars_.fire8_hitted},
                                 {"glow", vars_.fire8_hitted}};
                             Clip& copy = closeUp["copy"];
                             for (const auto& [name, flag] : shown) copy[name].setVisible(flag);
                           }});
  furnish(
      closeUp,
      OnFrame{
          2, [this, &closeUp] {
            const Action& took = tookFromTheCandelabra_;
            furnish(closeUp["berry"], PickUp{Item::Berry, vars_.berry_taken, "", took});
            furnish(closeUp["chocolate"], PickUp{Item::Chocolate, vars_.choco1_taken, "", took});
            furnish(closeUp["ivory"], PickUp{Item::Ivory, vars_.ivory1_taken, "", took});

            // Two candles, two wicks lit slowly, then six more at a touch each;
            // with all eight alight the cupboard beneath can be seen.
            Clip& candelabra = closeUp["candelabra"];
            furnish(candelabra,
                    SocketSet{.area = "mc3",
                              .sockets = {{Item::Candle, vars_.candle1_hitted, "d1"},
                                          {Item::Candle, vars_.candle2_hitted, "d2"}},
                              .look = SocketLook::Switches,
                              .complete = vars_.candle2_hitted,
                              .plays = jumpTo(2)},
                    SocketSet{.area = "mc1",
                              .sockets = {{Item::Fire, vars_.fire1_hitted, "s1"},
                                          {Item::Fire, vars_.fire2_hitted, "s2"}},
                              .look = SocketLook::Plays,
                              .complete = vars_.fire2_hitted,
                              .plays = jumpTo(3)},
                    SocketSet{.area = "mc2",
                              .sockets = {{Item::Fire, vars_.fire3_hitted, "s3"},
                                          {Item::Fire, vars_.fire4_hitted, "s4"},
                                          {Item::Fire, vars_.fire5_hitted, "s5"},
                                          {Item::Fire, vars_.fire6_hitted, "s6"},
                                          {Item::Fire, vars_.fire7_hitted, "s7"},
                                          {Item::Fire, vars_.fire8_hitted, "s8"}},
                              .look = SocketLook::Switches,
                              .complete = vars_.fire8_hitted,
                              .plays = jumpTo(4)},
                    OnFrame{4, [this, &candelabra] { furnishCupboard(candelabra); }});
          }});
}

void DiningHall::furnishCupboard(Clip& candelabra) {
  Clip& cupboard = candelabra["cupboard"];
  // A compartment left open when the cupboard was last shown must not keep the others shut.
  vars_.FdClip = false;
  Clip& button = cupboard["Down_btn"];
  button.hide();
  button.arm(Gesture::Click, [this] {
    vars_.FdClip = false;
    game_.afterLockedDelay(200ms, [this] { game_.overlays().closeNewest(Overlay::Kind::CloseUp); });
  });
  Clip& dor = cupboard["dor"];
  auto& compartments = dor.attach<Cupboard>(dor, vars_, button);

  struct Compartment {
    int item;
    bool& taken;
    int lastFrame;
  };
  const Compartment held[] = {
      {Item::YellowPlate, vars_.yellow_taken, 15}, {Item::FirstPlate, vars_.plate1_taken, 15},
      {Item::SecondPlate, vars_.plate2_taken, 15}, {Item::ThirdPlate, vars_.plate3_taken, 11},
      {Item::FourthPlate, vars_.plate4_taken, 15}, {Item::FifthPlate, vars_.plate5_taken, 15},
  };
  for (int k = 1; k <= 6; ++k) {
    const Compartment& compartment = held[k - 1];
    Clip& drawer = compartments.closeUp(k);
    furnish(drawer, OnFrame{2, [this] { vars_.FdClip = true; }}, From{2},
            LockedAnimation{{3, compartment.lastFrame - 1, compartment.lastFrame}},
            PickUp{compartment.item, compartment.taken, "pt1", [this, &compartments, k] {
                     vars_.FdClip = false;
                     compartments.closingForGood(k)();
                     tookFromTheCandelabra_();
                   }});
    // Once emptied, a drawer stays pulled out.
    drawer.onFrame(1,
                   [&drawer, &taken = compartment.taken] { drawer["emptied"].setVisible(taken); });
  }
  // The plate of the short drawer shows through its grille.
  Clip& grille = compartments.closeUp(4);
  grille.onFrame(1, [this, &grille] { grille["pt2"].setVisible(!vars_.plate3_taken); });
}

void DiningHall::furnishPhotoFrame() {
  Clip& closeUp = hub_.closeUp(PhotoFrame);
  furnish(closeUp,
          OnFrame{2, [this, &closeUp] {
                    const Action& took = tookFromThePhotoFrame_;
                    furnish(closeUp["ivory"], PickUp{Item::Ivory, vars_.ivory2_taken, "", took});
                    furnish(closeUp["light"], PickUp{Item::Lamp, vars_.light_taken, "", took});
                    furnish(closeUp["grey"], PickUp{Item::GreyIcing, vars_.grey3_taken, "", took});

                    // Four photographs into the four openings; then their pictures, turned round,
                    // must stand in the page's order.
                    photosPlaced_ = vars_.photo1_hitted && vars_.photo2_hitted &&
                                    vars_.photo3_hitted && vars_.photo4_hitted;
                    furnish(
                        closeUp["frame"],  //
                        StateClip{{vars_.puzzlesolved8, 9}}, LooseCover{"mc", jumpTo(2)},
                        SocketSet{.area = "mc1",
                                  .sockets = {{Item::ThirdPhoto, vars_.photo1_hitted, "s1"},
                                              {Item::FirstPhoto, vars_.photo2_hitted, "s2"},
                                              {Item::FourthPhoto, vars_.photo3_hitted, "s3"},
                                              {Item::SecondPhoto, vars_.photo4_hitted, "s4"}},
                                  .look = SocketLook::Plays,
                                  .complete = photosPlaced_,
                                  .plays = jumpTo(3)},
                        TileSwapPuzzle{{.tiles = {{1, {2}}, {2, {1, 3}}, {3, {2, 4}}, {4, {3}}},
                                        .goal = {4, 3, 2, 1},
                                        .opening = {.needs = {vars_.NRGBYClue_saw},
                                                    .solved = vars_.puzzlesolved8,
                                                    .plays = {4, 8, 9},
                                                    .then = removingCluePage(game_, Page::Photos)},
                                        .glow = {.colour = 0xFFFF00, .alpha = 1, .strength = 3}}},
                        PickUp{Item::SecondSponge, vars_.cake2_taken, "pt1", took});
                  }});
}

void DiningHall::furnishLocks() {
  // The Z drawn on the piece from the leg stand, from its top left corner: each stone is pressed
  // once, and one out of place spoils the entry until the close-up is opened again.
  furnish(hub_.closeUp(ZGrid),  //
          StateClip{{vars_.puzzlesolved3, 20}}, From{2},
          ButtonOrderLock{.stem = "m",
                          .count = 16,
                          .answer = {1, 2, 3, 4, 7, 10, 13, 14, 15, 16},
                          .opening = {.needs = {vars_.ZClue_saw},
                                      .solved = vars_.puzzlesolved3,
                                      .plays = {3, 19, 20},
                                      .then = hub_.retiring({ZGrid})},
                          .feedback = ButtonOrderLock::Feedback::OneTap,
                          .armingDelay = 10ms},
          ClosesItself{19}, PickUp{Item::Dress, vars_.dress_taken, "pt1"});

  furnish(hub_.closeUp(StarLock),  //
          StateClip{{vars_.puzzlesolved5, 14}}, From{2},
          DialLock{.answer = digits("1437"),
                   .opening = {.needs = {vars_.N1437Clue_saw},
                               .solved = vars_.puzzlesolved5,
                               .plays = {3, 13, 14},
                               .then =
                                   [this] {
                                     removingCluePage(game_, Page::SecondDials)();
                                     hub_.arrSpliceFun(StarLock);
                                   }}},
          ClosesItself{13}, PickUp{Item::Button3, vars_.but3_taken, "pt1"});

  // Six rings of four bells, as the bell page has them, or the same turned about.
  furnish(hub_.closeUp(
              BellLock),  //
                          // Seen from the room, the lamp page shows by the bells until it is taken.
          ShownUntil{"tucked", vars_.clue5_clicked}, From{2},
          ButtonOrderLock{.stem = "m",
                          .count = 4,
                          .answer = Answer::anyOf({{3, 3, 1, 4, 4, 2}, {4, 4, 1, 3, 3, 2}}),
                          .opening = {.needs = {vars_.N8589Clue_saw},
                                      .solved = vars_.puzzlesolved10,
                                      .plays = jumpTo(3),
                                      .then = removingCluePage(game_, Page::Sequence)},
                          .feedback = ButtonOrderLock::Feedback::Glow,
                          // A rung bell swings and rings out; it may be rung again as soon as
                          // it has left its rest.
                          .press = Plays{2, 5, 16},
                          .armingDelay = 10ms},
          CluePaper{Page::Lamps, vars_.clue5_clicked, "pt1", hub_.closingForGood(BellLock)});
}

void DiningHall::furnishGhostChair() {
  // The ghost of the doll takes its seat at the table, and the feast begins.
  furnish(hub_.closeUp(GhostChair),  //
          StateClip{{vars_.dollghost_hitted, 78}}, From{2},
          PickUp{.item = Item::FourthPhoto,
                 .taken = vars_.photo4_taken,
                 .piece = "pt1",
                 .plays = jumpTo(3)},
          ItemTarget{.area = "mc1",
                     .takes = Item::DollGhost,
                     .used = vars_.dollghost_hitted,
                     .plays = {4, 0, 78},
                     .then = hub_.retiring({GhostChair})},
          GameEnd{});
}

}  // namespace

void Game10::furnishF3(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(room, {.count = 10, .live = vars.MArr4, .openingDelay = 200ms});
  DiningHall& hall = room.attach<DiningHall>(*this, vars, hub);
  hall.furnishCandelabra();
  hall.furnishPhotoFrame();
  hall.furnishLocks();
  hall.furnishGhostChair();

  // The dust spilt in the bowl writes the word of the hall's lock.
  furnish(hub.closeUp(DustBowl),  //
          From{2}, ItemTarget{"mc1", Item::Dust, vars.dust_hitted, {3, 57, 58}});

  furnish(hub.closeUp(LegStand),  //
          StateClip{{vars.leg_hitted, 21}}, From{2},
          ItemTarget{.area = "mc1",
                     .takes = Item::Leg,
                     .used = vars.leg_hitted,
                     .plays = {3, 20, 21},
                     .then = hub.retiring({LegStand})},
          ClosesItself{20}, PickUp{Item::ZPiece, vars.zpiece_taken, "pt1"});

  Clip& keyDoor = hub.closeUp(KeyDoor);
  furnish(keyDoor,  //
          StateClip{{vars.key1_hitted, 11}}, From{2}, LooseCover{"mc", jumpTo(3)},
          ItemTarget{.area = "mc1",
                     .takes = Item::Key,
                     .used = vars.key1_hitted,
                     .plays = {4, 10, 11},
                     .then = hub.retiring({KeyDoor})},
          ClosesItself{10}, PickUp{Item::Baby, vars.baby_taken, "pt1"});

  // Each opening of the jar stirs it again.
  Clip& jar = hub.closeUp(EyeJar);
  const Action jarEmpty = hub.closingForGoodOnceAll(EyeJar, {vars.eye1_taken, vars.hand2_taken});
  furnish(jar, From{2}, LockedAnimation{{3, 7, 8}},
          OnFrame{8, [this, &jar, jarEmpty] {
                    furnish(jar["eye"], PickUp{Item::Eye, vars.eye1_taken, "", jarEmpty});
                    furnish(jar["hand"], PickUp{Item::SecondHand, vars.hand2_taken, "", jarEmpty});
                  }});

  furnish(room["strawBox"],  //
          CoverClip{"mc", vars.open9, {2, 30, 31}}, PickUp{Item::Straw, vars.brown_taken, "pt1"});
  // The knife's first cut frees the white rose, which falls straight into the bar.
  furnish(
      room["roseStem"],
      ItemTarget{
          .area = "mc1", .takes = Item::Knife, .used = vars.knife1_hitted, .plays = {2, 36, 37}},
      OnFrame{37, [this, &room] {
                room["roseStem.pt1"].hide();
                if (vars.white_taken) return;
                vars.white_taken = true;
                subtakeInv(Item::WhiteRose);
              }});
  furnish(room["heartPlace"],  //
          ItemTarget{"mc1", Item::Heart, vars.heart_hitted, {2, 60, 61}},
          CluePaper{Page::Sequence, vars.clue3_clicked, "pt1"});
  furnish(room["stickPlace"],
          ItemTarget{.area = "mc1",
                     .takes = Item::MagicStick,
                     .used = vars.magic1_hitted,
                     .plays = {2, 101, 102},
                     .hint = "cc"},
          PickUp{Item::Leg, vars.leg_taken, "pt1"});
}

}  // namespace nightlatch::game10
