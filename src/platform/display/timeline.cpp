// The timeline of a clip: which children stand on a frame, when scripts run, and playing.

#include <algorithm>
#include <utility>

#include "platform/display/clip.h"
#include "platform/display/stage.h"

namespace nightlatch {

std::string_view Clip::label() const {
  std::string_view current;
  for (const Symbol::Label& label : symbol_.labels) {
    if (label.frame <= frame_) current = label.name;
  }
  return current;
}

int Clip::frameNumber(const FrameRef& frame) const {
  if (frame.label.empty()) {
    if (frame.number >= 1 && frame.number <= frameCount()) return frame.number;
    throw ArtError(path() + " has no frame " + std::to_string(frame.number));
  }
  const auto label = std::ranges::find(symbol_.labels, frame.label, &Symbol::Label::name);
  if (label == symbol_.labels.end()) throw ArtError(path() + " has no label " + frame.label);
  return label->frame;
}

void Clip::play() {
  driven_ = true;
  if (!playing() && frameCount() > 1) scheduleTick();
}

void Clip::stop() {
  driven_ = true;
  if (playing()) stage_.scheduler().cancel(std::exchange(tick_, TimerId::None));
}

// The playhead is set before the frame is shown, so that what the frame's script says wins.

void Clip::gotoAndPlay(const FrameRef& frame) {
  const int target = frameNumber(frame);
  if (target != frame_) stop();  // the target frame gets its whole time
  play();
  showFrame(target);
}

void Clip::gotoAndStop(const FrameRef& frame) {
  const int target = frameNumber(frame);
  stop();
  showFrame(target);
}

void Clip::nextFrame() { gotoAndStop(std::min(frame_ + 1, frameCount())); }

void Clip::previousFrame() { gotoAndStop(std::max(frame_ - 1, 1)); }

void Clip::onFrame(const FrameRef& frame, Action script) {
  scripts_.push_back({frameNumber(frame), std::move(script)});
}

void Clip::showFrame(int frame) {
  if (frame == frame_ || !alive()) return;
  frame_ = frame;
  ++showings_;
  placeChildren();
  started_ = true;
  runScripts();
  startChildren();
}

void Clip::placeChildren() {
  for (std::size_t i = children_.size(); i-- > 0;) {
    Clip& child = *children_[i];
    if (child.placement_ == nullptr) continue;
    if (child.placement_->standsOn(frame_)) {
      child.followKeyframes(frame_);
    } else {
      removeChild(child);
    }
  }
  for (const Placement& placement : symbol_.placements) {
    if (!placement.standsOn(frame_)) continue;
    // What stood on the frame before is still here, or was taken away by code.
    if (placedFrame_ != 0 && placement.standsOn(placedFrame_)) continue;
    auto child = std::make_unique<Clip>(stage_, *placement.symbol);
    child->parent_ = this;
    child->placement_ = &placement;
    child->name_ = placement.name;
    child->visible_ = !placement.hidden;
    child->followKeyframes(frame_);
    children_.insert(children_.begin() + artDepth(placement), std::move(child));
  }
  placedFrame_ = frame_;
}

void Clip::runScripts() {
  const unsigned showing = showings_;
  // By index and by copy: a script may add scripts.
  for (std::size_t i = 0; i < scripts_.size() && showing == showings_ && alive(); ++i) {
    if (scripts_[i].frame == frame_) Action(scripts_[i].run)();
  }
}

/// Runs the first scripts of a new clip, and then those of whatever is new inside it.
void Clip::start() {
  if (!alive()) return;
  if (!started_) {
    started_ = true;
    if (!driven_ && (!scripts_.empty() || symbol_.playback != Symbol::Playback::Rest)) play();
    runScripts();
  }
  startChildren();
}

void Clip::startChildren() {
  // Scripts reorder and remove children; the removed stay in memory until the event is over.
  std::vector<Clip*> waiting;
  for (const auto& child : children_) {
    if (!child->started_) waiting.push_back(child.get());
  }
  for (Clip* child : waiting) child->start();
}

Duration Clip::framePeriod() const { return Duration(std::llround(1e6 / symbol_.framesPerSecond)); }

void Clip::scheduleTick() {
  tick_ = every(framePeriod(), [this] {
    const int next = frame_ % frameCount() + 1;
    const bool unscripted = scripts_.empty();
    if (unscripted && symbol_.playback == Symbol::Playback::Rest && next == 1) stop();
    if (unscripted && symbol_.playback == Symbol::Playback::Once && next == frameCount()) stop();
    showFrame(next);
  });
}

}  // namespace nightlatch
