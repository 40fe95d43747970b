/*
 * Collects the children of one timeline while its length may still grow. The constructor reads the
 * owner's attributes and notes whether the length is fixed, and reach then stretches an open
 * length. Drawings and clips are kept in the order they are added, and finish trims them to the
 * final length, so it has to come last.
 */
#include "bake/timeline_draft.h"

namespace nightlatch::bake {
namespace {

Symbol::Playback parsePlayback(const std::string& text) {
  if (text == "loop") return Symbol::Playback::Loop;
  if (text == "once") return Symbol::Playback::Once;
  throw BadValue("expected 'loop' or 'once'");
}

bool canJoin(const Child& child, const Surroundings& around) {
  const auto* drawing = std::get_if<Drawing>(&child.content);
  // These settings are stored once for a whole child, so markup that differs in one of them needs
  // a child of its own.
  return drawing && drawing->hitArea == around.hitArea && drawing->density == around.density &&
         child.placement.passThrough == around.passThrough &&
         child.placement.hidden == around.hidden && sameFrames(child.placement.spans, around.spans);
}

}  // namespace

Placement placementIn(const Surroundings& around) {
  Placement placement;
  placement.spans = around.spans;
  placement.passThrough = around.passThrough;
  placement.hidden = around.hidden;
  return placement;
}

TimelineDraft::TimelineDraft(const Element& owner, Mistakes& mistakes)
    : mistakes_(mistakes), lengthGiven_(owner.has("data-frames")) {
  Symbol& symbol = timeline_.symbol;
  if (owner.tag == "symbol") symbol.name = owner.get("id");
  symbol.frameCount = mistakes.read(owner, "data-frames", parseFrame, symbol.frameCount);
  symbol.framesPerSecond = mistakes.read(owner, "data-rate", parsePositive, symbol.framesPerSecond);
  symbol.playback = mistakes.read(owner, "data-play", parsePlayback, symbol.playback);
  symbol.mask = mistakes.read(owner, "data-mask", parseRect, symbol.mask);
  symbol.labels = mistakes.read(owner, "data-labels", parseLabels, symbol.labels);
  // Needs the frame count read above. With data-frames="10" a label on frame 12 is a mistake;
  // without it the timeline becomes at least 12 frames long.
  for (const auto& [name, frame] : symbol.labels) reach(owner, "label " + inQuotes(name), frame);
}

void TimelineDraft::reach(const Element& element, const std::string& what, int frame) {
  int& length = timeline_.symbol.frameCount;
  if (frame <= length) return;
  if (lengthGiven_) {
    mistakes_.add(element, what + " names frame " + std::to_string(frame) +
                               ", past the last frame, " + std::to_string(length));
  } else {
    length = frame;
  }
}

void TimelineDraft::addDrawing(const Markup& markup, const Surroundings& around) {
  std::vector<Child>& children = timeline_.children;
  // Only the last child is tried, because joining an earlier one would move the markup beneath
  // what was added since. A drawing, a clip and a drawing stay three children.
  if (!children.empty() && canJoin(children.back(), around)) {
    std::get<Drawing>(children.back().content).markup += markup;
  } else {
    children.push_back({placementIn(around), Drawing{markup, around.density, around.hitArea}});
  }
}

void TimelineDraft::addClip(const Element& element, Child child) {
  const std::string& name = child.placement.name;
  for (const Child& other : timeline_.children) {
    // A name may be used again on other frames: 1 to 5 and 6 to 10 go together, while 1 to 5 and 4
    // to 8 clash on frame 4. Unnamed children never clash.
    if (name.empty() || other.placement.name != name) continue;
    const Spans shared = intersection(other.placement.spans, child.placement.spans);
    if (shared.empty()) continue;
    mistakes_.add(element, "two children are called " + inQuotes(name) + " on frame " +
                               std::to_string(shared.front().first));
  }
  // The child is added even after a clash. The move has to follow the loop, as name refers into
  // it.
  timeline_.children.push_back(std::move(child));
}

Timeline TimelineDraft::finish() && {
  for (Child& child : timeline_.children) {
    // Waits until now because the length was open: in 10 frames, a span from 3 with an open end
    // becomes 3 to 10.
    child.placement.spans = intersection(child.placement.spans, {{1, timeline_.symbol.frameCount}});
  }
  // A child that starts past the last frame has no span left and is dropped.
  std::erase_if(timeline_.children,
                [](const Child& child) { return child.placement.spans.empty(); });
  return std::move(timeline_);
}

}  // namespace nightlatch::bake
