#include "escape_frame/objects/socket_set.h"

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

/// Input stays off from the last socket's animation into the set's opening.
void playSocket(Clip& set, const std::string& socket, const SocketSet& rules) {
  Clip& clip = set[socket];
  const int last = clip.frameCount();
  const Plays filling{2, rules.complete ? 0 : last - 1, last};
  script(clip, filling);
  if (rules.complete) clip.onFrame(last - 1, [&set, plays = rules.plays] { perform(set, plays); });
  perform(clip, filling);
}

void tap(Clip& set, const SocketSet& rules) {
  GameBase& game = GameBase::of(set);
  if (rules.clicks) game.playSound(game.design().sounds.tile);
  const Sockets::Socket* socket = rules.sockets.fillNext(game);
  if (socket == nullptr) return;

  if (rules.sockets.allFilled()) {
    rules.complete = true;
    set[rules.area].disarm();
    if (rules.then) rules.then();
  }
  if (rules.sockets.look == Sockets::Look::Plays) {
    playSocket(set, socket->clip, rules);
    return;
  }
  rules.sockets.show(set);
  if (rules.complete) perform(set, rules.plays);
}

}  // namespace

bool Sockets::allFilled() const {
  return std::ranges::all_of(list, [](const Socket& socket) { return socket.filled; });
}

void Sockets::show(Clip& place) const {
  for (const Socket& socket : list) {
    Clip& clip = place[socket.clip];
    if (look == Look::Appears) {
      clip.setVisible(socket.filled);
    } else if (socket.filled) {
      clip.gotoAndStop(clip.frameCount());
    }
  }
}

const Sockets::Socket* Sockets::fillNext(GameBase& game) const {
  for (const Socket& socket : list) {
    if (socket.filled || !game.bar().selected(socket.item)) continue;
    socket.filled = true;
    game.spend(socket.item);
    return &socket;
  }
  return nullptr;
}

void SocketSet::install(ViewObject& object) const {
  // Also when it is complete, since the sockets may stand on its finished frame too.
  object.whenResting([*this, &set = object.clip()] { sockets.show(set); });
  object.await(complete, plays, [*this, &set = object.clip()] {
    set[area].arm(Gesture::Click, [*this, &set] { tap(set, *this); });
  });
}

}  // namespace nightlatch
