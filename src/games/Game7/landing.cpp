// "main", the landing: the bird, the boat and its chain, and the close-ups along the bank.

#include "escape_frame/game_base.h"
#include "escape_frame/kinds.h"
#include "games/Game7/Game7.h"

namespace nightlatch::game7 {
namespace {

// The first number is where playing starts and the last is restAt, the frame that later visits
// jump to. Handlers hung on restAt therefore serve both the end of the play and a return to the
// view.
constexpr Plays kFlight{2, 144, 145};
constexpr int kKeyTaken = 82;  // the bird has the key in its beak
constexpr Plays kLeaving{2, 112, 113};
constexpr Plays kCasting{3, 15, 16};
// The drift ends on its rest frame, 30, and follows on from the casting, which rests at 16.
constexpr Plays kDrifting{17, 30, 30};
constexpr Plays kSailing{2, 170, 171};
constexpr Plays kTurning = playsFreely(3, 7);

}  // namespace

// The stone can be seen from the start but not solved: clueknow comes from the post in the hut,
// and the hut can be reached only after the boat has sailed.
void Game7::addLanding() {
  // The stone by the landing: seven dials of river signs.
  const DialLock stone{.answer = {3, 4, 3, 4, 5, 4, 5},
                       .opening = {.needs = {vars.clueknow, vars.click8},
                                   .solved = vars.num2323,
                                   .plays = jumpTo(2),
                                   .then = [this] {
                                     // Paper counts as held until num2323 is set, so the bar drops
                                     // it here. Going back to "main" then furnishes the landing
                                     // anew and puts the key box on its open frame.
                                     bar().remove(Item::Paper);
                                     afterLockedDelay(200ms, [this] { gotoAndStop("main"); });
                                   }}};
  const SocketSet reds{.area = "ss",
                       .sockets = {{Item::Red, vars.red1_hit, "r1"},
                                   {Item::Red, vars.red2_hit, "r2"},
                                   {Item::Red, vars.red3_hit, "r3"}},
                       .look = SocketLook::Appears,
                       .complete = vars.red_hit,
                       .plays = jumpTo(2)};
  const Furnish stoneLock = holding("lock", stone);
  const Furnish redLock = holding("lock", reds, pickUpOnClick(Item::Axe, vars.axe_taken, "axe"));
  // The net, the star's box and the other box are separate clips of the view, so they are
  // furnished one by one instead of through `holding`.
  const Furnish reeds = [this](Clip& view) {
    furnish(view["net"], pickUpOnClick(Item::Net, vars.net_taken));
    furnish(view["starBox"], ItemTarget{"star", Item::Lstick, vars.stick_hit, {2, 34, 35}},
            pickUpOnClick(Item::Star, vars.star_taken, "star"));
    furnish(view["box"], pickUpOnClick(Item::Box, vars.box_taken));
  };
  // Both items are used on the same area, one after the other: the net plays 2 to 20 and rests at
  // 21, then Koki1 plays 22 to 40 and rests at 41. The handler on 41 sets the extra clip by
  // net1_taken, so it agrees with the record on a return as well.
  const Furnish trap = holding(
      "trap", ItemTarget{"ss", Item::Net, vars.net_hit, {2, 20, 21}},
      ItemTarget{"ss", Item::Koki1, vars.koki_hit, {22, 40, 41}},
      pickUpOnClick(Item::Net1, vars.net1_taken, "net1", [this] { (*this)["view.trap.n"].hide(); }),
      OnFrame{41, [this] { (*this)["view.trap.n"].setVisible(!vars.net1_taken); }});
  // Three steps in a row: a tap uncovers frame 2, Key1 plays 3 to 4, and the ant can then be
  // taken. Taking it closes the view.
  const Furnish roots = holding("roots", CoverClip{"click", vars.click9, jumpTo(2)},
                                ItemTarget{"ss", Item::Key1, vars.key2_hit, playsFreely(3, 4)},
                                PickUp{.item = Item::Ant, .taken = vars.ant1, .piece = "ant_1"});
  // The key can be used here or in the landing's own zoom, and both set key_hit. This way returns
  // to "main", where furnishing sees the flag and sends off the bird and readies the boat.
  const Furnish padlock = holding("lock", ItemTarget{.area = "lock",
                                                     .takes = Item::Key,
                                                     .used = vars.key_hit,
                                                     .plays = jumpTo(2),
                                                     .then = [this] { gotoAndStop("main"); }});
  // One condition for the way into the hut, the reeds and the roots.
  const Flags sailed{vars.lionreach};

  navigation().addRooms({{.label = "main",
                          .furnish = by(&Game7::furnishLanding),
                          .right = "f1",
                          .rightNeeds = sailed}});
  // clang-format off
  navigation().addCloseUps("main", {
    // view hotspot furnishing  closed by                                       opened by
    {"f2",  "mv3",  stoneLock,  {/* never */}},
    {"f13", "mv2",  trap,       {vars.net1_taken}},
    {"f4",  "mv4",  redLock,    {vars.axe_taken}},
    {"f7",  "mv5",  reeds,      {vars.net_taken, vars.star_taken, vars.box_taken}, sailed},
    {"f15", "mv6",  roots,      {vars.ant1},                                     sailed},
    {"f33", "mv30", padlock,    {vars.key_hit}},
  });
  // clang-format on
}

void Game7::furnishLanding(Clip& view) {
  furnish(view["apple"], pickUpOnClick(Item::Apple, vars.apple_taken));
  furnish(view["thread"], pickUpOnClick(Item::Thread, vars.thread_taken));
  furnish(view["key1box"], StateClip{{vars.num2323, 2}}, From{2},
          pickUpOnClick(Item::Key1, vars.key1_taken, "key1"));
  // Hidden for good once birdreach is set; in the flight itself frame 82 hides it.
  view["k"].setVisible(!vars.birdreach);
  // The landing's small pictures of what changes in its close-ups.
  static const bool always = true;
  furnish(view["stoneCopy"], DisplayCopy{.states = {{vars.num2323, 2}}});
  // The later stage comes first. After the key has been used both flags are set, and the picture
  // should show 3, not 2.
  furnish(view["rootsCopy"], DisplayCopy{.states = {{vars.key2_hit, 3}, {vars.click9, 2}},
                                         .rewards = {{"ant", vars.ant1}}});
  furnish(
      view["stumpCopy"],
      DisplayCopy{.states = {{vars.red_hit, 2}},
                  .rewards = {{"axe", vars.axe_taken}},
                  .pieces = {{"r1", vars.red1_hit}, {"r2", vars.red2_hit}, {"r3", vars.red3_hit}}});
  furnish(view["reedsCopy"], DisplayCopy{.states = {{always, 1}},
                                         .rewards = {{"star", vars.star_taken},
                                                     {"net", vars.net_taken},
                                                     {"box", vars.box_taken}}});
  // The zoom comes last: with key_hit set it jumps to its rest frame, whose handler, callfun1,
  // looks at the frames that the bird and the boat have been put on.
  furnishBird(view);
  furnishBoat(view);
  furnishLockZoom(view);
}

// Picks up the bird's story wherever the record left it: waiting for the apple, perched, flown
// with the key, or gone. The stages are tested from the end backwards, and the last one returns
// early so that no flight is armed for a bird that has left.
void Game7::furnishBird(Clip& view) {
  Clip& bird = view["bird"];
  Clip& holder = view["bird1"];
  // Used twice, as the follow-up to the apple and directly below for a landing entered later.
  const auto perched = [this, &holder] { holder.setVisible(vars.apple_hit && !vars.birdrr); };
  furnish(bird, ItemTarget{.area = "b",
                           .takes = Item::Apple,
                           .used = vars.apple_hit,
                           .plays = jumpTo(2),
                           .then = perched});
  perched();
  if (vars.key_hit) {
    holder.gotoAndStop(2);
    Clip& leaving = holder["leave"];
    script(leaving, kLeaving);
    // The leaving is played once. bird3 is set before the play starts, so a player who walks off
    // midway finds the bird gone on return.
    if (vars.bird3) {
      leaving.gotoAndStop(kLeaving.restAt);
    } else {
      vars.bird3 = true;
      perform(leaving, kLeaving);
    }
    return;
  }
  Clip& flight = holder["b1"];
  script(flight, kFlight);
  flight.onFrame(kKeyTaken, [&view] { view["k"].hide(); });
  // Hung on the rest frame before the jump below, so a finished flight and a later visit both pass
  // through here. The key is offered until it is taken; after that the handler only hides it.
  flight.onFrame(kFlight.restAt, [this, &flight] {
    vars.birdreach = true;
    Clip& key = flight["key"];
    key.setVisible(!vars.key_taken);
    if (vars.key_taken) return;
    key.arm(Gesture::Click, [this, &key] {
      vars.key_taken = true;
      key.disarm();
      key.hide();
      subtakeInv(Item::Key);
    });
  });
  if (vars.birdreach) {
    flight.gotoAndStop(kFlight.restAt);
  } else {
    holder.arm(Gesture::Click, [&holder, &flight] {
      // Disarmed before the play starts, so a second tap cannot start the flight over.
      holder.disarm();
      perform(flight, kFlight);
    });
  }
}

// Frame 1 of the holder is the covered boat, frame 2 the boat to be readied. Taking the drum is
// the turning point: with drum_taken set the covered stage is skipped. Otherwise thread_hit and
// click3 tell how far the cover has come.
void Game7::furnishBoat(Clip& view) {
  Clip& holder = view["boat"];
  if (vars.drum_taken) holder.gotoAndStop(2);
  if (holder.frame() == 2) {
    readyBoat(holder["boat2"]);
  } else {
    Clip& boat1 = holder["boat1"];
    script(boat1, kCasting);
    script(boat1, kDrifting);
    // The holder moves to frame 2 before `boat2` is asked for, as furnishBoat also does on a later
    // visit.
    boat1.onFrame(kDrifting.restAt, [this, &holder] {
      EnabledFunc();
      holder.gotoAndStop(2);
      readyBoat(holder["boat2"]);
    });
    // The drum stands under the canvas until it is lifted.
    const auto armDrum = [this, &view, &boat1] {
      // The casting's rest frame is reached again on later visits, so the flag is asked before the
      // drum is shown and armed.
      if (vars.drum_taken) return;
      Clip& drum = view["drum"];
      drum.show();
      drum.arm(Gesture::Click, [this, &drum, &boat1] {
        vars.drum_taken = true;
        drum.disarm();
        drum.hide();
        subtakeInv(Item::Drum);
        perform(boat1, kDrifting);
      });
    };
    // This has to come before the jump to the same frame below, or a returning player would find
    // the cover lifted and the drum not armed.
    boat1.onFrame(kCasting.restAt, armDrum);
    if (vars.thread_hit) {
      if (vars.click3) {
        boat1.gotoAndStop(kCasting.restAt);
      } else {
        // Tied but not yet lifted: the cover waits on frame 2 for a tap, which sets click3 and
        // plays 3 to 16.
        boat1.gotoAndStop(2);
        boat1["wood"].arm(Gesture::Click, [this, &boat1] {
          vars.click3 = true;
          boat1["wood"].disarm();
          perform(boat1, kCasting);
        });
      }
    }
  }
  // Agrees with armDrum on a return: visible only between lifting the cover and taking the drum.
  view["drum"].setVisible(!vars.drum_taken && vars.click3);
  furnish(view["wood"], ShownOnce{"tied", vars.thread_hit});
  view["wood.want"].setVisible(!vars.thread_hit);
  if (!vars.thread_hit) {
    view["wood"].arm(Gesture::Click, [this, &view] {
      // A tap without the thread selected returns before disarming, so the player may try again.
      if (!bar().selected(Item::Thread)) return;
      vars.thread_hit = true;
      view["wood"].disarm();
      view["wood.tied"].show();
      view["wood.want"].hide();
      spend(Item::Thread);
      // A boat already cast off has no cover left to tie.
      if (view["boat"].frame() != 1) return;
      Clip& boat1 = view["boat.boat1"];
      boat1.gotoAndStop(2);
      // The same arming as in furnishBoat, repeated because the thread was tied after the boat had
      // been furnished. Without it the cover could not be lifted until the landing was entered
      // again.
      boat1["wood"].arm(Gesture::Click, [this, &boat1] {
        vars.click3 = true;
        boat1["wood"].disarm();
        perform(boat1, kCasting);
      });
    });
  }
}

// Called from furnishing, from the end of the drift and from callfun1, since the drum and the key
// can come in either order. Whichever comes second finds both conditions met and arms the ropes.
void Game7::readyBoat(Clip& boat2) {
  script(boat2, kSailing);
  boat2.onFrame(kSailing.restAt, [this] { boatfun(); });
  if (vars.lionreach) {
    boat2.gotoAndStop(kSailing.restAt);
    return;
  }
  // Until the ladder's padlock is open the ropes stay fast, and the cleats show no order to tap.
  boat2["bb.pip"].setVisible(vars.key_hit);
  boat2["ll.pip"].setVisible(vars.key_hit);
  // Nothing is armed yet; callfun1 comes back here when the padlock opens.
  if (!vars.key_hit) return;
  // The stern's rope comes off its cleat first, then the bow's.
  boat2["bb"].arm(Gesture::Click, [this, &boat2] {
    boat2["bb"].disarm();
    boat2["bb"].gotoAndStop(2);
    // Armed only inside the first cleat's handler, and that is what enforces the order.
    boat2["ll"].arm(Gesture::Click, [this, &boat2] {
      boat2["ll"].disarm();
      boat2["ll"].gotoAndStop(2);
      vars.lionreach = true;  // cast off: the boat is the player's as it starts to sail
      perform(boat2, kSailing);
    });
  });
}

// The hotspots are armed again because lionreach has changed since they were last looked at: the
// reeds, the roots and the way right depend on it.
void Game7::boatfun() {
  navigation().showControls();
  navigation().armHotspots();
}

void Game7::furnishLockZoom(Clip& view) {
  Clip& zoom = view["lockZoom"];
  script(zoom, kTurning);
  // Runs after the key has turned and, through the jump below, on each later visit with key_hit
  // set; callfun1 has to bear being repeated.
  zoom.onFrame(kTurning.restAt, [this, &view] { callfun1(view); });
  if (vars.key_hit) {
    zoom.gotoAndStop(kTurning.restAt);
    return;
  }
  // Undoes what opening the zoom did. The bird is not simply shown again but follows its own rule,
  // as it may not have come yet or may already be gone for good. Going to frame 1 brings the
  // handler that arms the padlock for another look.
  const auto shut = [this, &view, &zoom] {
    overlays().closed(zoom["btn"]);
    zoom.gotoAndStop(1);
    for (const char* spot : {"mv2", "mv4", "mv3"}) view[spot].show();
    view["bird1"].setVisible(vars.apple_hit && !vars.birdrr);
  };
  // Closed, the padlock may be looked at again, as often as the player likes.
  zoom.onFrame(1, [this, &view, &zoom, shut] {
    if (vars.key_hit) return;
    zoom["click"].arm(Gesture::Click, [this, &view, &zoom, shut] {
      vars.click1 = true;
      zoom.gotoAndStop(2);
      for (const char* spot : {"mv2", "mv4", "mv3", "bird1"}) view[spot].hide();
      overlays().open({.kind = Overlay::Kind::CloseUp,
                       .shownBy = &zoom["btn"],
                       .closer = "view.lockZoom.btn",
                       .close = shut});
      // The same action serves the button and the overlay's own close, so both leave the landing
      // in one state.
      zoom["btn"].arm(Gesture::Click, shut);
      zoom["lock"].arm(Gesture::Click, [this, &view, &zoom] {
        if (!bar().selected(Item::Key)) return;
        vars.key_hit = true;
        spend(Item::Key);
        // Only the overlay is told here. Calling `shut` would put the zoom back on frame 1, while
        // it now has to play the turning.
        overlays().closed(zoom["btn"]);
        // The ladder's own close-up of the padlock has nothing left to show.
        navigation().armHotspots();
        for (const char* spot : {"mv2", "mv4", "mv3"}) view[spot].show();
        view["bird1"].setVisible(vars.apple_hit && !vars.birdrr);
        perform(zoom, kTurning);
      });
    });
  });
}

// Each part checks whether it is still due. After sailing there is nothing left to do; the bird
// leaves only if bird3 is unset and it still sits on frame 1.
void Game7::callfun1(Clip& view) {
  if (vars.lionreach) return;
  Clip& bird = view["bird1"];
  if (!vars.bird3 && bird.frame() == 1) {
    bird.gotoAndStop(2);
    Clip& leaving = bird["leave"];
    script(leaving, kLeaving);
    vars.bird3 = true;
    perform(leaving, kLeaving);
  }
  // The boat is ready only once the drum is off it; before that there is nothing to ready.
  Clip& boat = view["boat"];
  // If the drum is still aboard, the end of the drift calls readyBoat later, and by then key_hit
  // is set.
  if (vars.drum_taken && boat.frame() == 2) readyBoat(boat["boat2"]);
}

}  // namespace nightlatch::game7
