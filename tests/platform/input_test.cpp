// The input rules of docs/architecture.md, by number.

#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/services/headless_device.h"
#include "platform/store/memory_disk.h"

namespace nightlatch {
namespace {

using enum Gesture;

// kLeft and kRight lie in different halves of the square, and kOutside misses it altogether.
constexpr Rect kSquare{0, 0, 100, 100};
constexpr Point kLeft{25, 50};
constexpr Point kRight{75, 50};
constexpr Point kOutside{500, 400};

/// A square `under`, and over it a square `over` of which only the left half is drawn.
Clip& addRoom(Scene& s, Gesture noted = Press) {
  // The mask has two cells side by side, the lowest bit being the left one. Only x from 0 to 50
  // counts as drawn, so kLeft at 25 hits `over` and kRight at 75 falls through to `under`.
  const Symbol& half = s.group({placed(s.picture(kSquare, {2, 1, {0b01}}), "")});
  Clip& room = s.add(s.group({placed(s.picture(kSquare), "under"), placed(half, "over")}), "room");
  for (Clip* clip : {&room, &room["under"], &room["over"]}) clip->on(noted, s.noting(clip->name()));
  return room;
}

// The piece covers the same square as kSquare, but its origin is in the middle. A press begins the
// drag, and whatever way it ends other than a release is noted as "missed"; an owner that dies
// notes nothing.
Clip& addDraggable(Scene& s) {
  Clip& piece = s.add(s.picture({-50, -50, 100, 100}), "piece", {.x = 50, .y = 50});
  piece.on(Click, s.noting("click"));
  piece.on(Press, [&] {
    const auto ended = [&](DragEnd end) {
      s.note(end == DragEnd::Released ? "dropped" : "missed");
    };
    s.stage.pointer().beginDrag(piece, {.carried = &piece, .hidesCursor = true, .ended = ended});
  });
  return piece;
}

// Each row runs in a Scene of its own, so nothing carries over. The notes must match in full and
// in order, which also proves that nothing else ran; state that leaves no note is checked inside
// the trial. Names become test names, so they must be unique and hold just letters, digits and
// underscores.
const Rule kRules[] = {
    {"1_APressGoesToTheTopmostByMaskAndBubbles", "over room under room",
     [](Scene& s) {
       addRoom(s);
       for (const Point point : {kLeft, kRight, kOutside}) s.tap(point);
     }},
    {"1_AHitAreaTakesItAndLightDoesNot", "area",
     [](Scene& s) {
       addRoom(s);
       Placement light = placed(s.picture(kSquare), "light");
       light.passThrough = true;
       // Has solid bounds but no picture file. It lies under the light, which passes the tap on to
       // it, and it keeps the tap from the room below.
       const Symbol& area = s.timeline({.picture = Picture{.solidBounds = kSquare}});
       Clip& top = s.add(s.group({placed(area, "area"), light}), "top");
       top["area"].on(Press, s.noting("area"));
       s.tap(kLeft);
     }},
    {"1_NothingIsTakenOutsideARectangularMask", "masked under room",
     [](Scene& s) {
       addRoom(s);
       const Placement face = placed(s.picture(kSquare), "");
       // The mask ends at x = 50, so the tap at 75 goes on to the room although the face itself
       // reaches 100.
       s.add(s.timeline({.placements = {face}, .mask = Rect{0, 0, 50, 100}}), "masked")
           .on(Press, s.noting("masked"));
       for (const Point point : {kLeft, kRight}) s.tap(point);
     }},
    {"1_AHandlerAddedToAnAncestorMeanwhileRuns", "over room late",
     [](Scene& s) {
       Clip& room = addRoom(s);
       // Runs while the tap is still at `over`. The room's handlers are looked up when the tap
       // gets there, so the new one runs too, after the one already present.
       room["over"].on(
           Press, [&] { room.on(Press, s.noting("late"), "late"); }, "adder");
       s.tap(kLeft);
     }},
    {"1_ItBubblesPastAClipThatRemovedItself", "over room",
     [](Scene& s) {
       Clip& room = addRoom(s);
       room["over"].on(
           Press, [&] { room.removeChild(room["over"]); }, "remover");
       s.tap(kLeft);
     }},
    {"2_AClickIsAPressAndAReleaseOnOneClip", "over room",
     [](Scene& s) {
       addRoom(s, Click);
       // Pressed on `over` but released on `under`, so neither is clicked, nor is the room that
       // holds both. The second release has no press of its own and does nothing; the tap alone
       // makes a click.
       s.stage.pointer().press(kLeft);
       s.stage.pointer().release(kRight);
       s.stage.pointer().release(kLeft);
       s.tap(kLeft);
     }},
    {"2_AReleaseNeverClicksWhatAPressUncovered", "",
     [](Scene& s) {
       Clip& room = addRoom(s, Click);
       Clip& over = room["over"];
       // With `over` hidden by its own press, the release lands on `under`, which was never
       // pressed. The second half repeats this with `over` removed, and needs it shown again to be
       // pressed at all.
       over.on(Press, [&] { over.hide(); });
       s.tap(kLeft);
       over.show();
       over.on(Press, [&] { room.removeChild(over); });
       s.tap(kLeft);
     }},
    {"3_ArmingTwiceLeavesOneHandlerInItsTurn", "first second",
     [](Scene& s) {
       Clip& clip = s.add(s.picture(kSquare), "clip");
       clip.arm(Click, s.noting("first"), "first");
       clip.arm(Click, s.noting("second"), "second");
       // Arming again under a name already in use keeps that name's place, so "first" still runs
       // once and before "second".
       clip.arm(Click, s.noting("first"), "first");
       s.tap(kLeft);
       clip.disarm();
       s.tap(kLeft);
     }},
    {"3_TheButtonLookIsApartFromArming", "over room",
     [](Scene& s) {
       Clip& room = addRoom(s);
       s.tap(kLeft);
       EXPECT_EQ(s.stage.pointer().cursor(), Cursor::Arrow);
       room.disarm();
       // The pointer still stands at kLeft after the tap, so the cursor follows the new look
       // without another move.
       room.setButtonLook(true);
       EXPECT_EQ(s.stage.pointer().cursor(), Cursor::Hand);
     }},
    {"4_ALockIsOneSwitchAndSwallowsTaps", "unlocked over room",
     [](Scene& s) {
       s.add(s.picture(kSquare), "floor").on(Press, s.noting("floor"));
       Clip& room = addRoom(s);
       room.setInputLocked(true);
       // Locks do not add up: the single unlock below undoes both. While locked, the tap reaches
       // neither the room nor the floor beneath it.
       room.setInputLocked(true);
       s.tap(kLeft);
       room.setInputLocked(false);
       s.note("unlocked");
       s.tap(kLeft);
     }},
    {"4_AClipWithInputOffLetsTapsThrough", "under room",
     [](Scene& s) {
       addRoom(s)["over"].setInputEnabled(false);
       s.tap(kLeft);
     }},
    {"5_ADragEndsWhereverItIsReleased", "dropped",
     [](Scene& s) {
       Clip& piece = addDraggable(s);
       s.stage.pointer().press(kLeft);
       s.stage.pointer().move(kOutside);
       // The origin jumps to the pointer. Had the piece kept its distance from the press at (25,
       // 50), it would be at (525, 400).
       EXPECT_EQ(piece.position(), kOutside);
       EXPECT_EQ(s.stage.pointer().cursor(), Cursor::Hidden);
       // A lock set during a drag must not keep the release from ending it.
       s.stage.root().setInputLocked(true);
       s.stage.pointer().release({-40, 900});
       EXPECT_EQ(s.stage.pointer().cursor(), Cursor::Arrow);
     }},
    {"5_ACancelledTouchOrALostReleaseIsAMiss", "missed missed dropped",
     [](Scene& s) {
       addDraggable(s);
       s.stage.pointer().press(kLeft);
       s.stage.pointer().cancel();
       // The drag has already ended, so this release notes neither a drop nor a click.
       s.stage.pointer().release(kLeft);
       s.stage.pointer().press(kLeft);
       // This press comes while the former one is still held, as if its release had been lost. It
       // ends the old drag as a miss and begins a new one, which the tap's release drops.
       s.tap(kLeft);
     }},
    {"5_ADragWhoseOwnerDiesEndsSilently", "",
     [](Scene& s) {
       Clip& piece = addDraggable(s);
       s.stage.pointer().press(kLeft);
       s.stage.runEvent([&] { s.stage.root().removeChild(piece); });
       // The piece is gone by now, so the move must not touch it, and the cursor it had hidden is
       // back.
       s.stage.pointer().move(kRight);
       EXPECT_EQ(s.stage.pointer().cursor(), Cursor::Arrow);
       s.stage.pointer().release(kRight);
     }},
    {"5_GoingToTheBackgroundEndsADragBeforeTheSave", "missed saved",
     [](Scene& s) {
       HeadlessDevice device;
       MemoryDisk disk;
       Assets assets("none");
       Platform platform(device, disk, assets, [](const std::string&) {});
       platform.listeners.deactivated = s.noting("saved");
       platform.stage.pointer().press(kLeft);
       platform.stage.pointer().beginDrag(
           platform.stage.root(), {.ended = [&](DragEnd end) {
             s.note(end == DragEnd::Cancelled ? "missed" : "dropped");
           }});
       // The drag must end first, so that whatever its ending changes is in place when the
       // listener saves. The release that follows finds no drag and notes nothing.
       platform.deactivate();
       platform.stage.pointer().release(kLeft);
     }},
};

class InputRule : public testing::TestWithParam<Rule> {};

TEST_P(InputRule, Holds) { GetParam().check(); }

INSTANTIATE_TEST_SUITE_P(, InputRule, testing::ValuesIn(kRules), Rule::nameOf);

}  // namespace
}  // namespace nightlatch
