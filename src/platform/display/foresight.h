#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/display/draw_list.h"
#include "platform/display/stage.h"

namespace nightlatch {

/// A picture that may be shown soon, and how far away that is: 0 for one on show, twice the moves
/// for the pictures of a frame as it first shows, and once more for the other frames of its clips.
struct ForeseenPicture {
  const Picture* picture;
  int distance;

  friend bool operator==(const ForeseenPicture&, const ForeseenPicture&) = default;
};

/// Tells what a stage may show next. Pictures of different symbols may share a file, which may
/// therefore come more than once, nearest first. It remembers what it has found in the art, which
/// must therefore outlive it.
class Foresight {
 public:
  /// Nearest first, each picture once (not each file): what the stage shows now (`shown`), what it
  /// holds hidden or out of sight, the frames of its timelines near the ones shown, and the frames
  /// that code foresees.
  std::vector<ForeseenPicture> of(Stage& stage, const std::vector<DrawItem>& shown);

 private:
  /// What a frame of the art shows when it is new: its children on their first frames.
  const std::vector<const Picture*>& picturesOf(const Symbol& symbol, int frame);
  /// What the clips of that frame, at any depth, show on their other frames.
  const std::vector<const Picture*>& otherStatesOf(const Symbol& symbol, int frame);
  const std::vector<const Picture*>& allStatesOf(const Symbol& symbol);

  std::map<std::pair<const Symbol*, int>, std::vector<const Picture*>> frames_;
  std::map<std::pair<const Symbol*, int>, std::vector<const Picture*>> otherStates_;
  std::map<const Symbol*, std::vector<const Picture*>> allStates_;
};

}  // namespace nightlatch
