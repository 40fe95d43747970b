#pragma once

#include <deque>
#include <string>

#include "escape_frame/objects/view_object.h"
#include "escape_frame/overlays.h"

namespace nightlatch {

/// A room, and where its buttons lead. A button that leads nowhere is hidden.
struct RoomView {
  std::string label;
  Furnish furnish;
  std::string left;
  std::string right;
  /// Where the view back button, `next_bg`, leads.
  std::string back;
  /// The right arrow shows only once these are set.
  Flags rightNeeds;
};

/// A close-up that is a frame of its own: entered by a hotspot of its room, left by `Down_btn`.
struct CloseUpView {
  std::string label;
  std::string hotspot;
  Furnish furnish;
  /// Once all of these are set there is nothing left to do there. None: it never closes.
  Flags closedBy;
  /// Until all of these are, it cannot be entered.
  Flags openedBy;
};

/// A frame of the game on which it is played: a room, or a close-up with the way back to its room.
struct View : RoomView {
  /// The room of a close-up.
  std::string down;
  std::string hotspot;
  Flags closedBy;
  Flags openedBy;
};

/// The views of a game and the buttons that move between them.
class ViewNavigation {
 public:
  explicit ViewNavigation(GameBase& game) : game_(game) {}

  void addRooms(std::initializer_list<RoomView> rooms);
  void addCloseUps(const std::string& room, std::initializer_list<CloseUpView> closeUps);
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

 private:
  void add(View view);
  const View& current() const;
  void moveTo(const std::string& label, Duration delay);
  void pressDown();
  void pressBack();
  void press(const std::string& target, Duration delay);

  GameBase& game_;
  std::deque<View> views_;
  /// The button that closes the open close-up, while it shows.
  Clip* closer_ = nullptr;
  Owner::Token closerLife_;
};

}  // namespace nightlatch
