// "f1": three icons open the shrine, and four eyes the Watcher's face.

#include "escape_frame/kinds.h"
#include "games/Game1/Game1.h"

namespace nightlatch::game1 {
namespace {

// The numbers are those of the hub's close-ups, and `count` below has to cover them. They do not
// follow the order in which the close-ups are furnished.
enum Spot { EyeSet = 1, IconSet };

// Shared by both close-ups. Their `ClosesItself{4}` and `StateClip` frame 5 repeat its last two
// numbers, so a change here has to be made there too.
constexpr Plays kOpening{3, 4, 5};

}  // namespace

void Game1::furnishHall(Clip& view) {
  Clip& room = view["hub"];
  CloseUpHub& hub = CloseUpHub::on(room, {.count = 2, .live = vars.MArr2, .openingDelay = 200ms});

  furnish(room["icon"], PickUp{Item::Icon, vars.icon2_taken});
  furnish(room["eye"], PickUp{Item::Eye, vars.eye4_taken});

  // The flag of the third socket doubles as the flag of the whole set: it is passed as `complete`,
  // and it picks frame 5 in `StateClip`. That is why the first two sockets have a `placed` clip
  // and the third has none. The icons come from three rooms, the last from "f2", so the shrine
  // cannot be finished before the player has been there.
  furnish(hub.closeUp(IconSet),  //
          StateClip{{vars.icon3_hitted, 5}}, ShownOnce{"placed1", vars.icon1_hitted},
          ShownOnce{"placed2", vars.icon2_hitted}, From{2},
          SocketSet{.area = "mc1",
                    .sockets = {{Item::Icon, vars.icon1_hitted, "s1"},
                                {Item::Icon, vars.icon2_hitted, "s2"},
                                {Item::Icon, vars.icon3_hitted, "s3"}},
                    .look = SocketLook::Plays,
                    .complete = vars.icon3_hitted,
                    .plays = kOpening,
                    .then = hub.retiring({IconSet})},
          ClosesItself{4}, PickUp{Item::Eye, vars.eye1_taken, "pt1"},
          PickUp{Item::Rod, vars.rod_taken, "pt2"});

  // Works as the shrine does, with `eye4_hitted` standing for the whole set. One eye is the
  // shrine's prize and another that of the lock of sizes in "f2", so both have to be opened first.
  // The sockets name the same item and differ in flag and clip, so the numbers of the eyes do not
  // tie them to a socket.
  furnish(hub.closeUp(EyeSet),  //
          StateClip{{vars.eye4_hitted, 5}}, ShownOnce{"placed1", vars.eye1_hitted},
          ShownOnce{"placed2", vars.eye2_hitted}, ShownOnce{"placed3", vars.eye3_hitted}, From{2},
          SocketSet{.area = "mc1",
                    .sockets = {{Item::Eye, vars.eye1_hitted, "s1"},
                                {Item::Eye, vars.eye2_hitted, "s2"},
                                {Item::Eye, vars.eye3_hitted, "s3"},
                                {Item::Eye, vars.eye4_hitted, "s4"}},
                    .look = SocketLook::Plays,
                    .complete = vars.eye4_hitted,
                    .plays = kOpening,
                    .then = hub.retiring({EyeSet})},
          ClosesItself{4}, PickUp{Item::Lock, vars.lock_taken, "pt1", winning()});
}

}  // namespace nightlatch::game1
