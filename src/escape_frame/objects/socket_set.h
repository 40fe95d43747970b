#pragma once

#include <string>
#include <vector>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// The sockets of a place of use, each filled by one use of its item. Sockets of one counted item
/// fill in their order.
struct Sockets {
  struct Socket {
    int item;
    bool& filled;
    std::string clip;
  };

  enum class Look {
    /// The clip is the piece: hidden until it is placed.
    Appears,
    /// Its last frame is the filled look.
    Switches,
    /// The same, and it plays there with input off.
    Plays,
  };

  std::vector<Socket> list;
  Look look;

  bool allFilled() const;
  /// Gives the sockets of `place` the look of their flags.
  void show(Clip& place) const;
  /// Uses the selected item on the first free socket that takes it. None if there is none.
  const Socket* fillNext(GameBase& game) const;
};

/// A place of use that opens when all its sockets are filled.
struct SocketSet {
  std::string area;
  Sockets sockets;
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
