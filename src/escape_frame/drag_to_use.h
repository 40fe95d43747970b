#pragma once

#include <variant>
#include <vector>

#include "escape_frame/game_base.h"
#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// A row of a game's table of accepted drops.
struct Drop {
  /// The drop fills one socket of the target. When all rows of that target have, it opens.
  struct Socket {
    std::string clip;
    bool& complete;
    Plays opening;
  };
  /// The drop opens the way out, and the game ends with the animation.
  struct Exit {
    Plays opening;
  };
  /// One of the target's strike clips, and the flag that it sets when it has struck.
  struct Strike {
    std::string clip;
    bool& done;
  };
  /// The item is dropped once for each strike clip of the target, and each drop plays the first
  /// whose flag is unset, with input off. A strike sets its flag on `strike.unlockAt`; the row's
  /// flag is set at the drop for the last strike, at whose end the target plays `opening`.
  struct Strikes {
    std::vector<Strike> clips;
    Plays strike;
    Plays opening;
  };

  int item;
  /// The label of a view, or a frame of `panel`.
  std::variant<std::string, int> where;
  /// The clip there that the dragged picture must touch, and the frame that it must rest on.
  std::string target;
  FrameRef restingOn;
  bool& sets;
  /// What the target does with it.
  std::variant<Plays, Socket, Exit, Strikes> then;
  Flags needs;
  /// At the drop, before anything plays.
  Action also;
  /// The child of the target that the dragged picture must touch, if not the target itself.
  std::string hit;
  /// The child of the target that plays, if not the target itself.
  std::string playing;
  /// It takes the item again and again: its flag is set each time, but is no bar to the next.
  /// Its target is furnished by its view.
  bool repeats = false;
};

/// The form of the frame in which an item is dragged from the bar, and its release is looked up in
/// the table of accepted drops. The table also rebuilds its targets whenever they are shown, so a
/// view's furnishing need only add what is tapped there.
class DragToUse : public GameBase {
 protected:
  using GameBase::GameBase;

  /// The first row that accepts a drop takes it.
  void acceptDrops(std::initializer_list<Drop> rows);

  void pressSlot(int item) override;
  void wireForm() override;
  void refreshForm(Clip& view) override;

 private:
  void lift(int item);
  /// The clip of the row that plays.
  Clip& playingClip(const Drop& row);
  /// The markers `v1` to `v3` bound it.
  bool insidePlayArea(Point point) const;
  void drop(int item, DragEnd end);
  /// The clip that holds the row's target, if it is what the player is looking at.
  Clip* placeOf(const Drop& row);
  bool accepts(const Drop& row, int item);
  void carryOut(const Drop& row);
  void strike(const Drop& row, const Drop::Strikes& strikes, Clip& target);
  /// The item was used on `place`, which has just begun to play.
  void useUp(int item, Clip& place);
  void furnishTarget(const Drop& row, Clip& place);

  std::vector<Drop> drops_;
  /// An item is being dragged, or a multi-use item has not come back yet.
  bool coomonboo_ = false;
  /// The drag took a piece of a counted item, which a miss gives back.
  bool liftedPiece_ = false;
  TimerId playAreaWatch_ = TimerId::None;
};

}  // namespace nightlatch
