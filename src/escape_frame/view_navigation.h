#pragma once

#include <deque>
#include <string>
#include <vector>

#include "escape_frame/objects/view_object.h"
#include "escape_frame/overlays.h"

namespace nightlatch {

/// A button or hotspot that leads from one view to another, shown while its gate is open.
struct Way {
  enum class By {
    /// A button of the game, on every view frame: `Right_btn`, `Left_btn`, `Up_btn`, `Down_btn`
    /// or the view back button `next_bg`.
    Button,
    /// A hot area of the view.
    Hotspot,
  };

  By by;
  std::string name;
  std::string to;
  Gate gate;

  /// The clip, named from the game down.
  std::string path() const { return by == By::Hotspot ? "view." + name : name; }
};

/// Until `until` is set, the view passes the player on to `to` as soon as it is shown; or, with
/// `once`, from when that is set.
struct PassOn {
  std::string to;
  const bool* until = nullptr;
  const bool* once = nullptr;
};

/// A hot area of a room that leads straight to another room.
struct HotspotTo {
  /// Named from the view down.
  std::string hotspot;
  std::string to;
  /// Until it opens, and once it closes, the hotspot takes no taps.
  Gate gate;
};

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
  /// Where `Down_btn` leads from the room itself.
  std::string down;
  PassOn passOn;
  /// The left arrow shows only once these are set.
  Flags leftNeeds;
  std::vector<HotspotTo> hotspots;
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
  PassOn passOn;
};

/// A frame of the game on which it is played, with the ways that lead from it.
struct View {
  std::string label;
  Furnish furnish;
  std::vector<Way> ways;
  PassOn passOn;
  /// The room of a close-up; none for a room.
  std::string room;

  const Way* way(Way::By by, std::string_view name) const;
  /// Whether it passes the player on, as the flags stand.
  bool passesOn() const {
    return (passOn.until != nullptr && !*passOn.until) || (passOn.once != nullptr && *passOn.once);
  }
};

/// The views of a game, and the one table of the ways between them. The buttons and the
/// playtest's wayfinding both read it.
class ViewNavigation {
 public:
  explicit ViewNavigation(GameBase& game) : game_(game) {}

  void addRooms(std::initializer_list<RoomView> rooms);
  /// One without a hotspot is reached only by being passed on to.
  void addCloseUps(const std::string& room, std::initializer_list<CloseUpView> closeUps);
  const std::deque<View>& views() const { return views_; }
  const View* view(std::string_view label) const;
  bool isView(int frame) const;
  /// The room that a view is, or stands in.
  std::string roomOf(std::string_view label) const;
  /// The ways out of a view that are open now, each to where the player ends up.
  std::vector<Way> openWaysFrom(std::string_view label) const;

  /// Wires the buttons, which stand on every view frame.
  void arm();
  /// Shows the buttons that lead somewhere from the view shown, or the one that closes what is
  /// open over it.
  void showControls();
  void hideControls();
  /// Arms the hotspots of the view shown that are open, as the flags now stand.
  void armHotspots();
  void setHotspotsVisible(bool visible);

 private:
  View& add(std::string label, Furnish furnish, PassOn passOn = {});
  const View& current() const;
  /// Where showing the view leads, after it has passed the player on.
  std::string arrival(const std::string& label) const;
  /// Whether the way is open, and does not pass the player straight back to where it starts.
  bool leadsAway(const Way& way, std::string_view from) const;
  void moveTo(const std::string& label, Duration delay);
  void pressButton(const std::string& button, Duration delay);
  void pressDown();
  void pressBack();

  GameBase& game_;
  std::deque<View> views_;
  /// The button that closes the open close-up, while it shows.
  Clip* closer_ = nullptr;
  Owner::Token closerLife_;
};

}  // namespace nightlatch
