#pragma once

#include <deque>
#include <functional>
#include <string>

#include "escape_frame/state_record.h"
#include "platform/display/clip.h"

namespace nightlatch {

class GameBase;

/// Gives the objects of a view, or of an item close-up, their behaviour each time it is shown.
using Furnish = std::function<void(Clip&)>;

/// A room, and where its buttons lead. A button that leads nowhere is hidden.
struct RoomView {
  std::string label;
  Furnish furnish;
  std::string left;
  std::string right;
  /// `next_bg`.
  std::string back;
  /// The right arrow shows only once these are set.
  Flags rightNeeds;
};

/// A close-up that is a frame of its own: entered by a hotspot of its room, left by `Down_btn`.
struct CloseUpView {
  std::string label;
  std::string room;
  std::string hotspot;
  /// Once all of these are set there is nothing left to do there. None: it never closes.
  Flags closedBy;
  Furnish furnish;
  Flags openedBy;
};

/// A frame of the game on which it is played: a room, or a close-up with the way back to its room.
struct View : RoomView {
  std::string down;
  std::string hotspot;
  Flags closedBy;
  Flags openedBy;
};

/// The close-ups that open inside the view shown, without leaving it.
class InPlaceCloseUps {
 public:
  virtual ~InPlaceCloseUps() = default;

  /// Closes the open one on the player's request; all go back to their look in the room.
  virtual void endFun() = 0;
  /// Closes one that has finished its task; it plays on in the room.
  virtual void endFun1() = 0;
};

/// The views of a game and the buttons that move between them.
class ViewNavigation {
 public:
  explicit ViewNavigation(GameBase& game) : game_(game) {}

  void addRooms(std::initializer_list<RoomView> rooms);
  void addCloseUps(std::initializer_list<CloseUpView> closeUps);
  const std::deque<View>& views() const { return views_; }
  bool isView(int frame) const;

  /// Wires the buttons, which stand on every view frame.
  void arm();
  /// Shows the buttons that lead somewhere from the view shown, or from its open close-up.
  void showControls();
  void hideControls();
  /// Arms the hotspots of the room shown whose close-ups are open, as the flags now stand.
  void armHotspots();
  void setHotspotsVisible(bool visible);

  /// `closeUps` serve the view shown for as long as `holder` lives. The game's `Down_btn` closes
  /// them, unless they bring a button of their own.
  void setCloseUps(InPlaceCloseUps& closeUps, const Clip& holder, Clip* ownDownButton);
  InPlaceCloseUps& closeUps() const;

 private:
  void add(View view);
  const View& current() const;
  void moveTo(const std::string& label, Duration delay);
  void pressDown();
  void pressBack();
  void press(const std::string& target, Duration delay);

  GameBase& game_;
  std::deque<View> views_;
  InPlaceCloseUps* closeUps_ = nullptr;
  Clip* ownDownButton_ = nullptr;
  Owner::Token closeUpsLife_;
};

}  // namespace nightlatch
