#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>

#include "platform/display/stage.h"

namespace nightlatch {

/// A stage, hand-made symbols to put on it, and a record of what happened.
class Scene {
 public:
  /// Of every timeline made here.
  static constexpr Duration kFrame = 100ms;

  const Symbol& timeline(Symbol symbol) {
    symbol.framesPerSecond = 10;
    return symbols_.emplace_back(std::move(symbol));
  }

  const Symbol& group(std::vector<Placement> placements) {
    return timeline({.placements = std::move(placements)});
  }

  /// Takes taps all over, or where `mask` says.
  const Symbol& picture(const Rect& bounds, BitMask mask = {}) {
    return timeline({.picture = Picture{"picture", bounds, bounds, false, std::move(mask)}});
  }

  Clip& add(const Symbol& symbol, const std::string& name, const Pose& pose = {}) {
    Clip& clip = stage.root().addChild(std::make_unique<Clip>(stage, symbol), name);
    clip.setPosition({pose.x, pose.y});
    clip.setRotation(pose.rotation);
    return clip;
  }

  /// Ends the event in which the clips were added, so that their first scripts run.
  void start() {
    stage.runEvent([] {});
  }

  void playFrames(int count) { stage.advanceBy(kFrame * count); }

  void tap(Point point) {
    stage.pointer().press(point);
    stage.pointer().release(point);
  }

  void note(const std::string& word) { notes_ += (notes_.empty() ? "" : " ") + word; }
  Action noting(const std::string& word) {
    return [this, word] { note(word); };
  }
  /// What was noted since the last call.
  std::string notes() { return std::exchange(notes_, {}); }

 private:
  std::deque<Symbol> symbols_;
  std::string notes_;

 public:
  /// Last, so that its clips go before their symbols.
  Stage stage;
};

inline Placement placed(const Symbol& symbol, std::string name, FrameSpan span = {1, 99},
                        Pose pose = {}) {
  return {.symbol = &symbol, .name = std::move(name), .spans = {span}, .poses = {pose}};
}

/// A row of a table of rules: something to try, and what it must note.
struct Rule {
  const char* name;
  const char* notes;
  void (*trial)(Scene&);

  void check() const {
    Scene scene;
    trial(scene);
    EXPECT_EQ(scene.notes(), notes);
  }

  static std::string nameOf(const testing::TestParamInfo<Rule>& info) { return info.param.name; }
  friend void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.name; }
};

}  // namespace nightlatch
