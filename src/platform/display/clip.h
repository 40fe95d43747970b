#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/library.h"
#include "platform/time/tweens.h"

namespace nightlatch {

class Stage;

/// A frame of a timeline, by number (from 1) or by label.
struct FrameRef {
  FrameRef(int frame) : number(frame) {}
  FrameRef(const char* name) : label(name) {}
  FrameRef(std::string name) : label(std::move(name)) {}

  int number = 0;
  std::string label;
};

enum class Gesture { Press, Release, Click };

/// A halo around everything that a clip draws.
struct Glow {
  enum class Quality { Low = 1, Medium, High };  // passes of the blur

  Colour colour = 0xFFFF00;
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 2;
  Quality quality = Quality::Medium;

  friend bool operator==(const Glow&, const Glow&) = default;
};

/// A stroke drawn at run time, under a clip's children. It takes no taps.
struct Line {
  Point from;
  Point to;
  double width = 1;
  Colour colour = 0;

  friend bool operator==(const Line&, const Line&) = default;
};

/// Where a tween takes a clip. What is left out stays.
struct TweenTo {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  Easing easing = Easing::QuadraticOut;
};

/// `numbered("md", 8)` is "md8".
inline std::string numbered(std::string_view stem, int number) {
  return std::string(stem) + std::to_string(number);
}

/// A node of the display tree: one instance of a symbol, with a playhead of its own.
/// docs/architecture.md gives the rules that timelines and input follow.
///
/// A clip that leaves the tree dies at once, with its delays, tweens and scripts, but stays in
/// memory until the current event is over: a handler may remove its own clip and carry on.
class Clip : public Owner {
 public:
  Clip(Stage& stage, const Symbol& symbol);
  virtual ~Clip() = default;

  Stage& stage() const { return stage_; }
  const Symbol& symbol() const { return symbol_; }
  const std::string& name() const { return name_; }
  /// The names from the root down, for messages.
  std::string path() const;

  // The tree.

  Clip* parent() const { return parent_; }
  /// Bottom first.
  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  /// The child of that name on the frame shown, or none. "a.b" is child b of child a.
  Clip* find(std::string_view path) const;
  /// Throws ArtError if there is no such child.
  Clip& operator[](std::string_view path) const;
  /// Whether `other` is this clip or lies inside it.
  bool holds(const Clip& other) const;

  /// Puts a clip made by code on top of the children. It stays whatever frame is shown.
  template <class T>
  T& addChild(std::unique_ptr<T> child, std::string name = {}) {
    T& added = *child;
    adopt(std::move(child), std::move(name));
    return added;
  }
  void removeChild(Clip& child);
  /// Keeps its pose, which now counts in the new parent, and no longer follows a timeline.
  void moveTo(Clip& newParent, int depth);
  int depth() const;
  void setDepth(int depth);
  void raiseToTop();
  /// Back to the depth that the art gave it.
  void restoreDepth();

  // The timeline.

  int frame() const { return frame_; }
  int frameCount() const { return symbol_.frameCount; }
  /// The last label at or before the frame shown; empty if there is none.
  std::string_view label() const;
  /// Throws ArtError for a frame or label that the timeline lacks.
  int frameNumber(const FrameRef& frame) const;
  bool playing() const { return tick_ != TimerId::None; }

  void play();
  void stop();
  void gotoAndPlay(const FrameRef& frame);
  void gotoAndStop(const FrameRef& frame);
  /// Stays on the last frame.
  void nextFrame();
  void previousFrame();

  /// Adds a script to a frame. A frame's scripts run in the order added, until one of them sends
  /// the clip elsewhere. A new clip's first scripts wait for its parent's, which is therefore the
  /// place to give it some.
  void onFrame(const FrameRef& frame, Action script);

  // Looks. Setting a property ends its tween, and keyframes leave it alone from then on.

  const Pose& pose() const { return pose_; }
  double x() const { return pose_.x; }
  double y() const { return pose_.y; }
  Point position() const { return {pose_.x, pose_.y}; }
  void setX(double x) { set(&Pose::x, x); }
  void setY(double y) { set(&Pose::y, y); }
  void setPosition(Point position);
  void setScale(double scale);
  void setRotation(double degrees) { set(&Pose::rotation, degrees); }
  void setAlpha(double alpha) { set(&Pose::alpha, alpha); }

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// A clip that covers the stage hides all that lies beneath it whenever it is drawn in full,
  /// upright and at its place, whatever its pictures let through.
  bool coversStage() const { return coversStage_; }
  void setCoversStage(bool covers) { coversStage_ = covers; }

  const std::optional<Glow>& glow() const { return glow_; }
  void setGlow(std::optional<Glow> glow) { glow_ = glow; }
  const std::vector<Line>& lines() const { return lines_; }
  void setLines(std::vector<Line> lines) { lines_ = std::move(lines); }

  const std::string& text() const { return text_; }
  /// Throws ArtError if this is no text field.
  void setText(std::string text);

  // Geometry.

  /// From this clip's own units to the stage's.
  Matrix toStage() const;
  Point fromStage(Point point) const;
  /// The box around what it shows, hit areas included and pass-through children left out.
  Rect stageBounds() const;

  // Input.

  /// Adds a handler; one already there under the same `key` is replaced, and keeps its turn.
  void on(Gesture gesture, Action handler, std::string_view key = {});
  void off(Gesture gesture, std::string_view key = {});
  /// `on`, and the button look.
  void arm(Gesture gesture, Action handler, std::string_view key = {});
  /// Takes off every handler, and the button look.
  void disarm();
  bool armed() const { return !handlers_.empty(); }

  /// Whether the pointer turns into a hand over it.
  bool buttonLook() const { return buttonLook_; }
  void setButtonLook(bool look) { buttonLook_ = look; }
  /// With input off, taps go through the clip to whatever lies under it.
  bool inputEnabled() const { return inputEnabled_; }
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  /// A locked clip swallows the taps that land on it. One switch, not a count.
  bool inputLocked() const { return inputLocked_; }
  void setInputLocked(bool locked) { inputLocked_ = locked; }
  /// Marked by the art as light, shadow or hint.
  bool passThrough() const { return placement_ != nullptr && placement_->passThrough; }

  // Time. All of it dies with the clip.

  TimerId after(Duration delay, Action action);
  TimerId every(Duration period, Action action);
  /// An interval at this timeline's rate.
  TimerId everyFrame(Action action);
  void tween(Duration duration, const TweenTo& to, Action completion = {});
  /// In a straight line.
  void glideTo(Point position, Duration duration, Action completion = {});

  /// Makes an object that lives as long as the clip: the home of a behaviour that has state.
  template <class T, class... Args>
  T& attach(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    attachments_.push_back(object);
    return *object;
  }

 private:
  friend class Stage;
  friend class Pointer;

  using Property = double Pose::*;
  static constexpr std::array<Property, 6> kProperties{
      &Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha};

  struct Script {
    int frame;
    Action run;
  };

  struct Handler {
    Gesture gesture;
    std::string key;
    Action run;
  };

  void adopt(std::unique_ptr<Clip> child, std::string name);
  std::unique_ptr<Clip> release(Clip& child);
  void die();
  int artDepth(const Placement& placement) const;

  void placeChildren();
  void followKeyframes(int parentFrame);
  void showFrame(int frame);
  void runScripts();
  void start();
  void startChildren();
  Duration framePeriod() const;
  void scheduleTick();

  double& takeOver(Property property);
  void set(Property property, double value);
  void notify(Gesture gesture);

  Stage& stage_;
  const Symbol& symbol_;
  std::string name_;
  Clip* parent_ = nullptr;
  /// None for a clip that code put here.
  const Placement* placement_ = nullptr;
  std::vector<std::unique_ptr<Clip>> children_;

  int frame_ = 1;
  /// The frame that the children were last placed for; 0 before the first.
  int placedFrame_ = 0;
  /// Counts the frames shown, so that a script's caller can tell that it jumped.
  unsigned showings_ = 0;
  bool started_ = false;
  /// Code has played or stopped it, so it no longer starts by itself.
  bool driven_ = false;
  TimerId tick_ = TimerId::None;
  std::vector<Script> scripts_;

  Pose pose_;
  std::bitset<kProperties.size()> setByCode_;
  bool visible_ = true;
  bool coversStage_ = false;
  std::optional<Glow> glow_;
  std::vector<Line> lines_;
  std::string text_;

  std::vector<Handler> handlers_;
  bool buttonLook_ = false;
  bool inputEnabled_ = true;
  bool inputLocked_ = false;

  std::vector<std::shared_ptr<void>> attachments_;
};

}  // namespace nightlatch
