#pragma once

#include <functional>
#include <optional>

#include "platform/display/clip.h"

namespace nightlatch {

enum class Cursor { Arrow, Hand, Hidden };

enum class DragEnd {
  Released,
  /// The touch was taken away, or the app went to the background. It counts as a miss.
  Cancelled,
};

/// Follows the finger from a press until it is lifted, wherever that happens.
struct Drag {
  /// Keeps its origin on the pointer.
  Clip* carried = nullptr;
  bool hidesCursor = false;
  std::function<void(DragEnd)> ended;
};

/// The one finger that counts, or the mouse. The device feeds it, in the stage's units.
class Pointer {
 public:
  explicit Pointer(Stage& stage) : stage_(stage) {}

  void press(Point point);
  void move(Point point);
  void release(Point point);
  /// Ends the touch without a release or a click.
  void cancel();

  Point position() const { return position_; }
  bool down() const { return down_; }
  Cursor cursor() const;
  /// The clip that a press here would reach: none over nothing, or over something locked.
  Clip* targetAt(Point point) const;

  /// Runs `action` at the next press, before the press reaches anything; once. A later call
  /// replaces it, and it dies with its owner.
  void beforeNextPress(const Owner& owner, Action action);

  /// To be called from a press handler. A drag whose owner dies ends without a word.
  void beginDrag(const Owner& owner, Drag drag);
  /// Ends the drag under way, if any, as cancelled, though the finger stays down.
  void cancelDrag() { endDrag(DragEnd::Cancelled); }
  bool dragging() const { return drag_ && !dragOwner_.expired(); }

 private:
  void follow(Point point);
  void endDrag(DragEnd end);
  static void bubble(Clip* target, Gesture gesture);

  Stage& stage_;
  Point position_;
  bool down_ = false;
  Clip* pressed_ = nullptr;
  Owner::Token pressedLife_;
  Action beforePress_;
  Owner::Token beforePressOwner_;
  std::optional<Drag> drag_;
  Owner::Token dragOwner_;
  Owner::Token carriedLife_;
};

}  // namespace nightlatch
