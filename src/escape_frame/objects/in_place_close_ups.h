#pragma once

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// The close-ups that open inside the view shown, or inside a close-up of the view, without
/// leaving it. Spot n is the room's child "m" and n, whose frame 1 is its look in the room. At most
/// one is open, and it goes on the game's record of what is open. One of the view's own that was
/// saved open opens again. A form says which spots are live, and what is tapped to open them.
class InPlaceCloseUps {
 public:
  static constexpr int kOpenFrame = 2;

  /// Where they stand.
  enum class Placing {
    /// In the view: the open spot is saved as `TopCount`.
    InTheView,
    /// Inside a close-up of the view, which the player sees again on resuming.
    Nested,
  };

  virtual ~InPlaceCloseUps() = default;

  Clip& closeUp(int spot) const { return room_[numbered("m", spot)]; }

  /// Arms the spots that are live now.
  void MoveFun1();
  /// Closes the open one on the player's request; all go back to their look in the room.
  void endFun();
  /// Closes one that has finished its task; it plays on in the room.
  void endFun1();
  /// Shows one open at once, as if the player had just opened it: one whose own animation ends
  /// by making it the open close-up.
  void showOpen(int spot);

 protected:
  /// The game's `Down_btn` closes them, unless they bring a button of their own.
  InPlaceCloseUps(Clip& room, int count, Duration openingDelay, Clip* ownDownButton,
                  Placing placing = Placing::InTheView);

  Clip& room() const { return room_; }
  /// Records that none is open. The one shown stays on top until it is closed.
  void forgetOpenSpot();

 private:
  virtual bool live(int spot) const = 0;
  virtual bool reopensOnResume(int spot) const { return live(spot); }
  virtual Clip& opener(int spot) const = 0;
  virtual void showArmed(Clip& /*opener*/, bool /*armed*/) const {}
  virtual FrameRef openFrame(int /*spot*/) const { return kOpenFrame; }

  void setUp();
  void setArmed(int spot, bool armed);
  void open(int spot);
  /// Shows a close-up open, above everything else in the room.
  void setFun(int spot);
  /// Puts it on the game's record of what is open.
  void noteOpen(int spot);
  void saveSpot(int spot);
  /// While one is open, the rest of the room swallows taps; none, and the room takes them again.
  void coverRoomBeside(const Clip* open);

  Clip& room_;
  GameBase& game_;
  Clip& downButton_;
  int count_;
  Duration openingDelay_;
  Placing placing_;
};

}  // namespace nightlatch
