#pragma once

#include <string>
#include <vector>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// A child of a place of use, filled by one use of its item.
struct Socket {
  int item;
  bool& filled;
  std::string clip;
};

/// Those of one counted item fill in their order.
using Sockets = std::vector<Socket>;

enum class SocketLook {
  /// The clip is the piece: hidden until it is placed.
  Appears,
  /// Its last frame is the filled look.
  Switches,
  /// The same, and it plays there with input off.
  Plays,
};

bool allFilled(const Sockets& sockets);
/// Gives the sockets of `place` the look of their flags.
void showSockets(Clip& place, const Sockets& sockets, SocketLook look);
/// Uses the selected item on the first free socket that takes it. None if there is none.
const Socket* fillNext(GameBase& game, const Sockets& sockets);

/// A place of use that opens when all its sockets are filled.
struct SocketSet {
  /// The child that is tapped.
  std::string area;
  Sockets sockets;
  SocketLook look;
  /// Set with the last socket, whose own flag it may be.
  bool& complete;
  Plays plays;
  /// Whether every tap makes the sound of a tile.
  bool clicks = false;
  /// When the last socket is filled.
  Action then;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch
