#pragma once

// The small steps: they arm nothing, and say where an object stands or what a frame of it does.

#include <string>
#include <vector>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// The steps that follow start on this frame, to which something else sends the object.
struct From {
  FrameRef frame;

  void install(ViewObject& object) const;
};

/// Jumps straight to the first state whose flag is set.
struct StateClip {
  struct State {
    const bool& flag;
    FrameRef frame;
  };

  StateClip(std::initializer_list<State> list) : states(list) {}
  void install(ViewObject& object) const;

  std::vector<State> states;
};

/// Plays a stretch by itself.
struct LockedAnimation {
  Plays plays;

  void install(ViewObject& object) const;
};

/// A script on one frame.
struct OnFrame {
  FrameRef frame;
  Action action;

  void install(ViewObject& object) const;
};

/// A child of the room look that is there only once its flag is set.
struct ShownOnce {
  std::string child;
  const bool& flag;

  void install(ViewObject& object) const;
};

/// A child of the frame where the object rests, there until its flag is set. It is a picture of
/// something that is taken elsewhere, and takes no tap.
struct ShownUntil {
  std::string child;
  const bool& flag;

  void install(ViewObject& object) const;
};

/// Showing the frame sets a flag.
struct SetsFlag {
  int frame;
  bool& flag;

  void install(ViewObject& object) const;
};

/// The frame shows a clue, which locks may require to have been seen.
using ClueView = SetsFlag;

/// On this frame the object is back at the scale of its room, and its close-up closes.
struct ClosesItself {
  int frame;

  void install(ViewObject& object) const;
};

/// From this frame on the object is mere decor, and taps reach what lies under it.
struct LetsTapsThrough {
  int frame;

  void install(ViewObject& object) const;
};

/// On this frame the way is clear to the close-ups that waited for the object's flag.
struct OpensHotspots {
  int frame;

  void install(ViewObject& object) const;
};

/// The stretch before was the way out: the player cannot leave while it plays, and its end is the
/// end of the game.
struct GameEnd {
  void install(ViewObject& object) const;
};

}  // namespace nightlatch
