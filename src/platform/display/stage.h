#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/pointer.h"

namespace nightlatch {

/// The display tree with its clock and its pointer. It knows nothing of windows: whoever runs it
/// moves the clock, feeds the pointer and draws `drawList(root())`.
class Stage {
 public:
  Stage();

  Clip& root() { return *root_; }
  Pointer& pointer() { return pointer_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Time now() const { return scheduler_.now(); }

  /// What the window shows, stretched to fill it: the stage, and any strip below it.
  const Rect& viewport() const { return viewport_; }
  void setViewport(const Rect& viewport) { viewport_ = viewport; }

  /// Moves the clock on, running each frame, delay and completion at its own moment.
  void advanceTo(Time time);
  void advanceBy(Duration duration) { advanceTo(now() + duration); }
  /// When something will next run by itself. None if nothing ever will.
  std::optional<Time> nextDeadline() const;
  /// Something moves between deadlines too, so every refresh of the display is worth drawing.
  bool moving() const { return tweens_.running(); }

  /// A frame of a timeline that code expects to show soon, and how many moves away it is.
  struct Foreseen {
    const Symbol* timeline;
    int frame;
    int distance;
  };
  /// Replaces what code foresees from the frame that `from` shows. The device readies those
  /// frames' pictures while it is idle.
  void foresee(const Clip& from, std::vector<Foreseen> frames);
  /// Puts before that what something open over the frame shown brings nearer, as the pages of
  /// a book lying open. Nothing while nothing is foreseen.
  void foreseeToo(std::vector<Foreseen> frames);
  const std::vector<Foreseen>& foreseen() const { return foreseen_; }
  /// The clip whose moves code foresees, while it lives and shows the frame that it showed then.
  const Clip* foreseeing() const;
  /// Counts the calls to `foresee`.
  unsigned foresights() const { return foresights_; }

  /// Runs code from outside as one event: when it returns, clips that it added run their first
  /// scripts, and those that it removed are destroyed. The clock and the pointer do this
  /// themselves.
  void runEvent(const Action& event);
  /// Runs `action` once the current event's handlers have returned, before anything else happens.
  void afterEvent(const Owner& owner, Action action);
  /// Runs `action` at the end of every event from now on, while `owner` lives: once the event's
  /// handlers, and what they put off until after it, have run.
  void afterEveryEvent(const Owner& owner, Action action);

 private:
  friend class Clip;

  struct Deferred {
    Owner::Token owner;
    Action action;
  };

  void noteNewClip() { newClips_ = true; }
  void bury(std::unique_ptr<Clip> clip) { removed_.push_back(std::move(clip)); }
  void startNewClips(Clip& clip);
  void finishEvent();

  Scheduler scheduler_;
  Tweens tweens_;
  Pointer pointer_{*this};
  Rect viewport_ = kStage;
  Symbol blank_;
  std::unique_ptr<Clip> root_;

  std::vector<Foreseen> foreseen_;
  const Clip* foreseeing_ = nullptr;
  Owner::Token foreseeingLife_;
  int foreseeingFrame_ = 0;
  unsigned foresights_ = 0;
  int eventDepth_ = 0;
  bool newClips_ = false;
  std::vector<Deferred> deferred_;
  std::vector<Deferred> watchers_;
  std::vector<std::unique_ptr<Clip>> removed_;
};

}  // namespace nightlatch
