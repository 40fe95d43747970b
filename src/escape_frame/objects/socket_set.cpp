/*
 * Fills sockets one tap at a time and opens the set with the last one. Whenever the set rests, the
 * sockets take the look of their flags, and its area is armed until `complete` is set. A tap goes
 * through fillNext(), which marks the socket and spends the item; the look then decides whether
 * the item settles at once or near the end of the socket's own animation.
 */
#include "escape_frame/objects/socket_set.h"

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

/// Input stays off from the last socket's animation into the set's opening.
void playSocket(Clip& set, const Socket& socket, const SocketSet& rules) {
  Clip& clip = set[socket.clip];
  const int last = clip.frameCount();
  // With 20 frames a socket gets {2, 19, 20}, but the last one {2, 0, 20}, and its frame 19 starts
  // the set's stretch.
  const Plays filling{.lockAt = 2, .unlockAt = rules.complete ? 0 : last - 1, .restAt = last};
  script(clip, filling);
  clip.onFrame(last - 1,
               [&set, item = socket.item, complete = rules.complete, plays = rules.plays] {
                 GameBase::of(set).bar().settle(item);
                 if (complete) performLocked(set, plays);
               });
  perform(clip, filling);
}

void tap(Clip& set, const SocketSet& rules) {
  GameBase& game = GameBase::of(set);
  if (rules.clicks) game.playSound(game.design().sounds.tile);
  const Socket* socket = fillNext(game, rules.sockets);
  if (socket == nullptr) return;

  if (allFilled(rules.sockets)) {
    // Set before playSocket(), which chooses its unlock frame by it.
    rules.complete = true;
    set[rules.area].disarm();
    if (rules.then) rules.then();
  }
  if (rules.look == SocketLook::Plays) {
    playSocket(set, *socket, rules);
    return;
  }
  game.bar().settle(socket->item);
  showSockets(set, rules.sockets, rules.look);
  if (rules.complete) perform(set, rules.plays);
}

}  // namespace

bool allFilled(const Sockets& sockets) {
  return std::ranges::all_of(sockets, [](const Socket& socket) { return socket.filled; });
}

void showSockets(Clip& place, const Sockets& sockets, SocketLook look) {
  for (const Socket& socket : sockets) {
    Clip& clip = place[socket.clip];
    // In the other two looks an empty socket is left on the frame it is on.
    if (look == SocketLook::Appears) {
      clip.setVisible(socket.filled);
    } else if (socket.filled) {
      clip.gotoAndStop(clip.frameCount());
    }
  }
}

const Socket* fillNext(GameBase& game, const Sockets& sockets) {
  for (const Socket& socket : sockets) {
    // With two sockets for the same item, the second use skips the first, already filled, and
    // fills the second.
    if (socket.filled || !game.bar().selected(socket.item)) continue;
    socket.filled = true;
    game.spend(socket.item);
    return &socket;
  }
  return nullptr;
}

void SocketSet::install(ViewObject& object) const {
  // Also when it is complete, since the sockets may stand on its finished frame too.
  object.whenResting([*this, &set = object.clip()] { showSockets(set, sockets, look); });
  object.await(complete, plays, [*this, &set = object.clip()] {
    set[area].arm(Gesture::Click, [*this, &set] { tap(set, *this); });
  });
}

}  // namespace nightlatch
