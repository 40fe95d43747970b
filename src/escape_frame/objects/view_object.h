#pragma once

#include <functional>
#include <string>

#include "escape_frame/state_record.h"
#include "platform/display/clip.h"

namespace nightlatch {

class GameBase;

/// A stretch of an object's timeline, played with the game's input off: a locked animation.
/// `{2, 34, 35}` reads: input off on frame 2, on again on 34, rest on 35. 0 stands for "none".
struct Plays {
  int lockAt = 0;
  int unlockAt = 0;
  /// Where it stops, and where the object is shown from then on.
  int restAt = 0;
  int from = lockAt;
};

/// No animation.
constexpr Plays jumpTo(int frame) { return {.restAt = frame}; }
/// An animation during which the player may carry on.
constexpr Plays playsFreely(int from, int restAt) { return {.restAt = restAt, .from = from}; }

/// Gives a clip the scripts of a stretch, and makes it rest on frame 1 until it is played.
void script(Clip& clip, const Plays& plays);
/// Starts a stretch.
void perform(Clip& clip, const Plays& plays);
/// Starts a stretch for which input is off already. One that plays freely switches it on.
void performLocked(Clip& clip, const Plays& plays);
/// Plays a hint or notice clip, which shows nothing on its frame 1 and returns there.
inline void playHint(Clip& hint) { hint.gotoAndPlay(2); }

/// An animation of one of an object's children, which plays before the object's own.
struct Prelude {
  std::string clip;
  Plays plays;
};

/// Starts the prelude, if there is one, and at its end the object's own stretch.
void perform(Clip& clip, const Prelude& prelude, const Plays& plays);

/// A clip of a view while it is being given its behaviour.
///
/// An object is a chain of steps. Each waits on one frame for the player, sets a flag, and plays
/// on to the frame where the next step waits. A step whose flag is set already jumps there instead,
/// so an object that is shown again rebuilds itself from the state record, and owns no state.
class ViewObject {
 public:
  explicit ViewObject(Clip& clip);

  Clip& clip() const { return clip_; }
  GameBase& game() const { return game_; }

  /// The frame on which the next step waits.
  int restFrame() const { return restFrame_; }
  void restOn(const FrameRef& frame);
  /// The stretch that led there.
  const Plays& lastPlays() const { return lastPlays_; }

  /// Runs whenever the object comes to the frame on which the next step waits.
  void whenResting(Action action) { clip_.onFrame(restFrame_, std::move(action)); }
  /// Adds a stretch, at whose end the next step waits.
  void follow(const Plays& plays);
  /// Adds a step: jumps to the end of `plays` once `done`, and otherwise calls `arm`.
  void await(const bool& done, const Plays& plays, Action arm);

 private:
  Clip& clip_;
  GameBase& game_;
  int restFrame_ = 1;
  Plays lastPlays_;
};

/// The named child of an object; with no name, the object itself.
inline Clip& partOf(Clip& object, const std::string& name) {
  return name.empty() ? object : object[name];
}

/// Gives a new clip its behaviour: the steps, in the order in which the player meets them.
/// A step is any type with `void install(ViewObject&) const`.
template <class... Steps>
void furnish(Clip& clip, const Steps&... steps) {
  ViewObject object(clip);
  (steps.install(object), ...);
}

/// Gives the objects of a view, or of an item close-up, their behaviour each time it is shown.
using Furnish = std::function<void(Clip&)>;

/// The furnishing of a close-up that holds a single object.
template <class... Steps>
Furnish holding(const char* object, Steps... steps) {
  return [=](Clip& closeUp) { furnish(closeUp[object], steps...); };
}

}  // namespace nightlatch
