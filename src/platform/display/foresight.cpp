#include "platform/display/foresight.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <unordered_map>

namespace nightlatch {
namespace {

/// Frames of a timeline beyond this many from the one shown are left to what code foresees.
constexpr int kNearFrames = 6;
/// More frames than this are an animation rather than the states of a thing.
constexpr int kMostStates = 16;
/// Whatever a clip holds hidden or covered may show at the next tap, though less often than the
/// views next door.
constexpr int kHidden = 3;
/// As near as the next frame.
constexpr int kBackToFirst = 2;

/// The next frame of a clip may follow at the next tap, and any other later. Timelines mostly move
/// on, so the frames behind come last.
int distanceOfFrame(int from, int to) {
  const int ahead = to - from;
  if (ahead == 1) return 2;
  return ahead > 0 ? 2 * ahead + 1 : 2 * -ahead + 5;
}

class Gathering {
 public:
  void add(const Picture& picture, int distance) {
    if (!picture.drawn()) return;
    const auto [place, fresh] = distances_.try_emplace(&picture, distance);
    if (fresh) {
      order_.push_back(&picture);
    } else {
      place->second = std::min(place->second, distance);
    }
  }

  void add(const std::vector<const Picture*>& pictures, int distance) {
    for (const Picture* picture : pictures) add(*picture, distance);
  }

  std::vector<ForeseenPicture> nearestFirst() const {
    std::vector<ForeseenPicture> all;
    for (const Picture* picture : order_) all.push_back({picture, distances_.at(picture)});
    std::ranges::stable_sort(all, {}, &ForeseenPicture::distance);
    return all;
  }

 private:
  std::unordered_map<const Picture*, int> distances_;
  std::vector<const Picture*> order_;
};

}  // namespace

const std::vector<const Picture*>& Foresight::picturesOf(const Symbol& symbol, int frame) {
  const auto key = std::pair(&symbol, frame);
  if (const auto known = frames_.find(key); known != frames_.end()) return known->second;
  std::vector<const Picture*> pictures;
  if (symbol.picture) pictures.push_back(&*symbol.picture);
  for (const Placement& placement : symbol.placements) {
    if (!placement.standsOn(frame)) continue;
    // An animation that starts as the frame shows is on its next frames before the player taps.
    const Symbol& child = *placement.symbol;
    const int last = child.frameCount > kMostStates ? std::min(kNearFrames, child.frameCount) : 1;
    for (int childFrame = 1; childFrame <= last; ++childFrame) {
      const auto& inner = picturesOf(child, childFrame);
      pictures.insert(pictures.end(), inner.begin(), inner.end());
    }
  }
  return frames_[key] = std::move(pictures);
}

const std::vector<const Picture*>& Foresight::allStatesOf(const Symbol& symbol) {
  if (const auto known = allStates_.find(&symbol); known != allStates_.end()) return known->second;
  std::vector<const Picture*> pictures;
  if (symbol.picture) pictures.push_back(&*symbol.picture);
  // An animation shows its frames in turn, long after its first, except those that it starts
  // with; but a thing that is done jumps to its last frame, and code sends clips to the frames
  // that it has named.
  const auto kept = [&symbol](const Placement& placement) {
    if (symbol.frameCount <= kMostStates || placement.standsOn(symbol.frameCount)) return true;
    for (int frame = 1; frame <= kNearFrames; ++frame) {
      if (placement.standsOn(frame)) return true;
    }
    return std::ranges::any_of(symbol.labels, [&placement](const Symbol::Label& label) {
      return placement.standsOn(label.frame);
    });
  };
  for (const Placement& placement : symbol.placements) {
    if (!kept(placement)) continue;
    const auto& inner = allStatesOf(*placement.symbol);
    pictures.insert(pictures.end(), inner.begin(), inner.end());
  }
  return allStates_[&symbol] = std::move(pictures);
}

const std::vector<const Picture*>& Foresight::otherStatesOf(const Symbol& symbol, int frame) {
  const auto key = std::pair(&symbol, frame);
  if (const auto known = otherStates_.find(key); known != otherStates_.end()) return known->second;
  std::vector<const Picture*> pictures;
  for (const Placement& placement : symbol.placements) {
    if (!placement.standsOn(frame)) continue;
    const auto& inner = allStatesOf(*placement.symbol);
    pictures.insert(pictures.end(), inner.begin(), inner.end());
  }
  return otherStates_[key] = std::move(pictures);
}

std::vector<ForeseenPicture> Foresight::of(Stage& stage, const std::vector<DrawItem>& shown) {
  Gathering gathering;
  for (const DrawItem& item : shown) {
    if (const auto* picture = std::get_if<const Picture*>(&item.what)) gathering.add(**picture, 0);
  }
  // Where code has said what lies near the frame shown, the frames near it in the art count
  // for nothing.
  const Clip* foreseeing = stage.foreseeing();
  const std::function<void(const Clip&)> addLive = [&](const Clip& clip) {
    const Symbol& symbol = clip.symbol();
    if (symbol.picture) gathering.add(*symbol.picture, kHidden);
    // Topmost first, as of pictures as near that which covers the others is likelier seen.
    const auto& children = clip.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) addLive(**child);
    if (&clip == foreseeing) return;
    const int first = std::max(1, clip.frame() - kNearFrames);
    const int last = std::min(symbol.frameCount, clip.frame() + kNearFrames);
    for (int frame = first; frame <= last; ++frame) {
      if (frame != clip.frame()) {
        gathering.add(picturesOf(symbol, frame), distanceOfFrame(clip.frame(), frame));
      }
    }
    // However far it has gone, a clip that shows a thing up close goes back to its first frame at
    // a tap, and one that is done jumps to its last.
    if (clip.frame() != 1) {
      gathering.add(picturesOf(symbol, 1), kBackToFirst);
      gathering.add(otherStatesOf(symbol, 1), kBackToFirst + 1);
    }
    if (clip.frame() != symbol.frameCount)
      gathering.add(picturesOf(symbol, symbol.frameCount), kHidden);
  };
  // What code foresees comes first of equals. Code may send any clip of a foreseen frame to
  // another of its frames.
  for (const Stage::Foreseen& frame : stage.foreseen()) {
    gathering.add(picturesOf(*frame.timeline, frame.frame), 2 * frame.distance);
    gathering.add(otherStatesOf(*frame.timeline, frame.frame), 2 * frame.distance + 1);
  }
  addLive(stage.root());
  return gathering.nearestFirst();
}

}  // namespace nightlatch
