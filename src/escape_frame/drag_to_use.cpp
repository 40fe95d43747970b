/*
 * Lets the player drag an item from the bar onto a target, with a table of rows deciding what the
 * drop does. pressSlot lifts the item into a pointer drag whose end calls drop, and the first row
 * that accepts goes to carryOut, which changes the target and has useUp charge the item to the
 * bar. The same rows restore their targets through furnishTarget, reached from wireForm's handlers
 * for panel frames and from refreshForm for views. coomonboo_ spans both a drag and a multi-use
 * item's wait, and pressSlot does nothing while it is set.
 */
#include "escape_frame/drag_to_use.h"

#include "escape_frame/objects/steps.h"
#include "platform/display/hit_test.h"

namespace nightlatch {
namespace {

constexpr Duration kMultiUseWait = 1000ms;
constexpr int kSocketFilled = 2;

}  // namespace

// The rows must be in before wireForm runs: its handlers keep addresses of elements of drops_,
// which a later push_back could move. The flags in a row are references, so they can be set even
// through a const Drop.
void DragToUse::acceptDrops(std::initializer_list<Drop> rows) {
  for (const Drop& row : rows) drops_.push_back(row);
}

// Rebuilding the targets.

void DragToUse::wireForm() {
  // A new or resumed game starts free of a drag or wait left over from the one before.
  coomonboo_ = false;
  Clip& panel = (*this)["panel"];
  for (const Drop& row : drops_) {
    if (const int* frame = std::get_if<int>(&row.where)) {
      panel.onFrame(*frame, [this, &row, &panel] { furnishTarget(row, panel); });
    }
  }
}

void DragToUse::refreshForm(Clip& view) {
  for (const Drop& row : drops_) {
    const auto* viewLabel = std::get_if<std::string>(&row.where);
    if (viewLabel != nullptr && *viewLabel == label()) furnishTarget(row, view);
  }
}

void DragToUse::furnishTarget(const Drop& row, Clip& place) {
  if (row.repeats) return;
  if (!row.playing.empty()) {
    Clip& played = place[row.target][row.playing];
    // A row that names a playing child must hold Plays in then, or std::get throws as soon as the
    // target is furnished.
    const Plays& plays = std::get<Plays>(row.then);
    ViewObject(played).await(row.sets, plays, {});
    // The view's own code may have sent the target to the frame that holds it already, and so
    // shown it before the step was there to jump to its end.
    if (row.sets && played.frame() != plays.restAt) played.gotoAndStop(plays.restAt);
    return;
  }
  ViewObject target(place[row.target]);
  target.restOn(row.restingOn);
  if (const auto* socket = std::get_if<Drop::Socket>(&row.then)) {
    if (row.sets) target.clip()[socket->clip].gotoAndStop(kSocketFilled);
    // The opening waits for complete; the row's own flag only shows its own socket filled.
    target.await(socket->complete, socket->opening, {});
  } else if (const auto* exit = std::get_if<Drop::Exit>(&row.then)) {
    target.await(row.sets, exit->opening, {});
    GameEnd{}.install(target);
  } else if (const auto* strikes = std::get_if<Drop::Strikes>(&row.then)) {
    for (const Drop::Strike& each : strikes->clips) {
      Clip& clip = target.clip()[each.clip];
      ViewObject(clip).await(each.done, strikes->strike, {});
      clip.onFrame(strikes->strike.unlockAt, [&done = each.done] { done = true; });
    }
    target.await(row.sets, strikes->opening, {});
  } else {
    target.await(row.sets, std::get<Plays>(row.then), {});
  }
}

// Dragging.

void DragToUse::pressSlot(int item) {
  if (!coomonboo_ && !itemCloseUps().openFor(item)) lift(item);
}

void DragToUse::lift(int item) {
  coomonboo_ = true;
  // A counted item's slot stays while pieces remain; a miss gives the piece back.
  liftedPiece_ = bar().isCounted(item) && bar().countOf(item) >= 1;
  if (liftedPiece_) {
    --bar().countOf(item);
    bar().showCount(item);
  }
  // With three pieces, the lift leaves two and the slot stays; with one, it leaves none and the
  // slot hides, like that of an uncounted item.
  if (!liftedPiece_ || bar().countOf(item) == 0) bar().slot(item).hide();
  Clip& called = (*this)["called"];
  called.gotoAndStop(item);
  Pointer& pointer = stage().pointer();
  pointer.beginDrag(called, {.carried = &called,
                             .hidesCursor = true,
                             .ended = [this, item](DragEnd end) { drop(item, end); }});
  playAreaWatch_ = called.everyFrame([this, &pointer] {
    if (!insidePlayArea(pointerPosition())) pointer.cancelDrag();
  });
}

bool DragToUse::insidePlayArea(Point point) const {
  const Clip& game = *this;
  // The left edge is v1's x, the top and right are v2's y and x, and the bottom is v3's y. With
  // v1.x = 0, v2 = (700, 20) and v3.y = 400, the area runs from 0 to 700 across and from 20 to 400
  // down.
  return Rect::between({game["v1"].x(), game["v2"].y()}, {game["v2"].x(), game["v3"].y()})
      .contains(point);
}

void DragToUse::drop(int item, DragEnd end) {
  stage().scheduler().cancel(playAreaWatch_);
  // Looked up before parkCalled, because accepts compares the target with where called lies now.
  const auto row = std::ranges::find_if(drops_, [&](const Drop& r) { return accepts(r, item); });
  const bool taken = end == DragEnd::Released && row != drops_.end();
  parkCalled();
  // Cleared before carryOut, because useUp sets it again for a multi-use item.
  coomonboo_ = false;
  if (liftedPiece_ && !taken) {
    ++bar().countOf(item);
    bar().showCount(item);
  }
  liftedPiece_ = false;
  bar().slot(item).show();
  if (taken) carryOut(*row);
}

Clip* DragToUse::placeOf(const Drop& row) {
  if (const int* frame = std::get_if<int>(&row.where)) {
    Clip& panel = (*this)["panel"];
    return panel.frame() == *frame ? &panel : nullptr;
  }
  const bool shown =
      std::get<std::string>(row.where) == label() && !overlays().blocks(&Overlay::Blocks::drops);
  return shown ? &(*this)["view"] : nullptr;
}

bool DragToUse::accepts(const Drop& row, int item) {
  const Clip* place = row.item == item ? placeOf(row) : nullptr;
  if (place == nullptr || (row.sets && !row.repeats) || !allSet(row.needs)) return false;
  Clip& target = (*place)[row.target];
  return target.frame() == target.frameNumber(row.restingOn) &&
         boxesOverlap((*this)["called"], partOf(target, row.hit));
}

Clip& DragToUse::playingClip(const Drop& row) {
  return partOf((*placeOf(row))[row.target], row.playing);
}

void DragToUse::carryOut(const Drop& row) {
  // placeOf is not tested for null here, so carryOut may only follow an accepted drop, while the
  // same place is still shown.
  Clip& target = (*placeOf(row))[row.target];
  if (const auto* strikes = std::get_if<Drop::Strikes>(&row.then)) {
    strike(row, *strikes, target);
    return;
  }
  Clip& playing = playingClip(row);
  row.sets = true;
  if (row.also) row.also();

  const auto* socket = std::get_if<Drop::Socket>(&row.then);
  if (socket == nullptr) {
    const auto* exit = std::get_if<Drop::Exit>(&row.then);
    perform(playing, exit != nullptr ? exit->opening : std::get<Plays>(row.then));
    useUp(row.item, playing);
    return;
  }
  target[socket->clip].gotoAndStop(kSocketFilled);
  // The row's own flag must be set by now, or it would hold complete back. With three rows on one
  // target, the second drop still finds one flag unset, and the third finds none and starts the
  // opening.
  socket->complete = std::ranges::all_of(drops_, [&](const Drop& other) {
    return other.sets || other.where != row.where || other.target != row.target;
  });
  if (socket->complete) perform(target, socket->opening);
  useUp(row.item, target);
}

void DragToUse::strike(const Drop& row, const Drop::Strikes& strikes, Clip& target) {
  const auto next =
      std::ranges::find_if(strikes.clips, [](const Drop::Strike& s) { return !s.done; });
  if (next == strikes.clips.end()) return;
  const bool last = std::next(next) == strikes.clips.end();
  // Until the last strike the row's flag stays unset, so accepts goes on taking the item. With
  // three clips, only the third drop sets it.
  if (last) row.sets = true;
  if (row.also) row.also();
  Clip& clip = target[next->clip];
  if (last) {
    clip.onFrame(strikes.strike.restAt,
                 [&target, opening = strikes.opening] { perform(target, opening); });
  }
  DisabledFunc();
  perform(clip, strikes.strike);
  useUp(row.item, clip);
}

void DragToUse::useUp(int item, Clip& place) {
  if (bar().isCounted(item)) {
    // Its piece was taken from the count when it was lifted.
    if (bar().countOf(item) == 0) bar().remove(item);
    return;
  }
  bar().spend(item);
  const MultiUseItem* multiUse = bar().multiUse(item);
  if (multiUse == nullptr) return;
  coomonboo_ = true;
  const auto comeBack = [this, item] {
    coomonboo_ = false;
    bar().settle(item);
  };
  // A frame of 0 means a fixed wait instead. Any other frame must lie on what place plays, since
  // pressSlot stays blocked until comeBack runs.
  if (multiUse->returnsAtFrame != 0) {
    place.onFrame(multiUse->returnsAtFrame, comeBack);
  } else {
    bar().content().after(kMultiUseWait, comeBack);
  }
}

}  // namespace nightlatch
