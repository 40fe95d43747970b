/*
 * Plays the fourth game, where items are mostly dragged from the bar onto a target, and checks
 * which drops, taps and answers count. Tests pick their walkthrough steps by flag through achieve,
 * or stop short of one with playUpTo, and then act by hand where timing or order matters. Many of
 * them go on to background or kill the app, or leave the room at an awkward moment, to see that
 * the save and the stage still agree. Items are told apart by number, which is also the number of
 * their md slot in the bar.
 */
#include "games/Game4/MyVar4.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using game4::Item;

// Protected is enough here, since TEST_F makes a subclass of the fixture for each test.
class Game4Test : public GameFixture<4> {
 protected:
  /// Just these steps of the walkthrough, by the flags that they achieve.
  void achieve(const std::string& flags) {
    // The steps run in the order of the list, not of the walkthrough, which lets a test dig the
    // third mound before the first. What a step needs must come earlier in the list or an earlier
    // call.
    playtest::enterGame(*this);
    for (const std::string& flag : words(flags)) {
      runner.play(walkthrough.steps[walkthrough.stepFor(flag)]);
    }
  }

  bool dragging() { return session().stage().pointer().dragging(); }
  // Worked out at the time of the call, so a test that aims at this point later has to take it
  // while the clip is still in view.
  Point middleOf(const std::string& path) { return clip(path).stageBounds().centre(); }
};

TEST_F(Game4Test, StoreHasItsKeysAndAPickUpIsSavedAtOnce) {
  const Words keys = words(
      "lastFrame timeCnt gameStatus bgSndObj gid cleartimer dummymovieclip min sec ksk timerunss "
      "subSoundObj score anothermov ans pFrame gesec arr array cframe "
      "bone_taken cloth_taken mobstick_taken clothstick_taken bottle_taken rack_clicked1 "
      "round_taken3 rack_clicked2 bone_taken1 skull_clicked bone_taken2 skull_symbols_seen "
      "skull_symbols_used bone_taken3 shovel_taken shovel_hitted1 shovel_hitted2 shovel_hitted3 "
      "faces_seen faces_used knife_taken knife_hitted1 knife_hitted2 knife_hitted3 pumkin_seen1 "
      "pumkin_seen2 pumkin_seen3 pumkin_used firedbone_hitted key_taken bone_hitted1 bone_hitted2 "
      "bone_hitted3 all_bones_hitted matchbox_taken cloth_hitted matchbox_hitted matchbox_clicked "
      "firedbone_taken bottle_hitted bottle_clicked clothstick_hitted num_5624_seen num_5624_used "
      "axe_taken lamp_clicked1 devil_seen1 lamp_clicked2 devil_seen2 devils_used btn_taken "
      "btn_hitted btn_clicked arrows_seen arrows_used round_taken1 tap_closed ghost_seen1 "
      "water_drained mobstick_hitted ghost_seen2 ghost_used round_taken2 book_clicked "
      "book_num_seen book_num_used board_clicked puzzle_solved round_taken4 round_hitted1 "
      "round_hitted2 round_hitted3 round_hitted4 all_rounds_hitted plus_taken plus_hitted "
      "plus_clicked axe_hitted web_clicked web_clicked1 key_hitted");
  ASSERT_EQ(keys.size(), 101U);
  // Nothing sends the app to the background before saved() is read, so it is the pick-up itself
  // that wrote the save. The shovel is the one item held, hence the single number in the array.
  achieve("shovel_taken");
  EXPECT_EQ(saveFile(), "osslemoor.json");
  EXPECT_EQ(saved()["shovel_taken"], true);
  EXPECT_EQ(saved()["array"], Json::array({19}));
  EXPECT_THAT(savedKeys(), testing::UnorderedElementsAreArray(keys));
}

// An item comes only once those before it in its line are spent, as the next test shows for the
// locks. So each line has a most that it can hold:
//   shovel, knife: 1
//   bone, cloth and three bones, matchbox, torch, leaf: 5
//   bottle and duster, axe: 2
//   button, sun;  mop, moon;  star: 3
// The cross, and then the key, take the place of all four rounds.
TEST_F(Game4Test, TheMostThatCanBeHeldAtOnceIsAllWithinReach) {
  achieve(
      "shovel_taken bone_taken cloth_taken rack_clicked2 bone_taken1 skull_clicked bone_taken2 "
      "skull_symbols_used bone_taken3 bottle_taken clothstick_taken mobstick_taken lamp_clicked1 "
      "lamp_clicked2 devils_used btn_taken book_clicked book_num_used board_clicked puzzle_solved "
      "round_taken4");
  // The kill makes the new app build the bar from the save, with everything in it at once.
  background();
  killAndReturn();
  // The sum of the lines above: 1 + 5 + 2 + 3.
  ASSERT_EQ(game().record().array.size(), 11U);
  for (const int item : game().record().array) {
    // The slots are asked for without scrolling to them first, so all eleven have to be in reach
    // together.
    EXPECT_TRUE(canTap(numbered("pannals.window.content.md", item))) << item;
  }
  playToEnd();
}

TEST_F(Game4Test, NoLockOpensOnItsAnswerUntilAllOfItsClueIsSeen) {
  // Leaves clues one part short: the first and third mounds are dug but not the second, and one
  // lamp of the two is clicked.
  achieve("shovel_taken shovel_hitted1 shovel_hitted3 lamp_clicked1 tap_closed web_clicked1");
  heard({});
  for (const char* attempt : {
           "at f4 \n in view.lock \n tap d1 d2*3 d4*2",
           "at f12 \n in view.lock \n tap d2*3 d3 d4*2",
           "at f17 \n in view.lock \n tap d1*5 d2*6 d3*2 d4*4",
           "at f20 \n in view.lock \n tap d1 d2*2 d3*3",
           "at f22 \n in view.lock \n tap d1 d2*2 d3",
           "at f25 \n in view.lock \n tap d1*6 d2*7 d3*14 d4*18 d5*19",
       }) {
    play(attempt);
    EXPECT_TRUE(isSo("view.lock@1")) << attempt;
  }
  // None of the six attempts may be answered with a sound either, although each enters its full
  // answer.
  EXPECT_TRUE(heard({}));
  play("at f27");
  EXPECT_FALSE(canTap("view.board.m1"));

  achieve(
      "shovel_hitted2 faces_used knife_taken knife_hitted1 knife_hitted3 bone_taken cloth_taken "
      "rack_clicked2 bone_taken1 skull_clicked bone_taken2 skull_symbols_used bone_taken3 "
      "bone_hitted3 bone_hitted1 bone_hitted2 matchbox_taken cloth_hitted matchbox_hitted "
      "matchbox_clicked firedbone_taken firedbone_hitted");
  // The first and third cuts are made but not the second, so the clue is incomplete and the knife,
  // with a cut still to make, stays in the bar.
  play("at f14 \n in view.fpx \n tap d1*3 d2*5 d3*2");
  EXPECT_TRUE(isSo("!pumkin_used has:knife"));
}

TEST_F(Game4Test, DropsOutOfTurnGoBackToTheBar) {
  achieve("mobstick_taken clothstick_taken bottle_taken shovel_taken shovel_hitted1 bone_taken");
  play("at f24 \n drop mop on view.wb.ww");
  // The bottle is taken, but the duster is refused both before it and straight after it: spending
  // the bottle does not yet make it the duster's turn.
  play("at f16 \n drop duster on view.bts \n drop bottle on view.bts \n drop duster on view.bts");
  // The first mound is already dug, and the mop is no tool for the second. Both items have to come
  // back.
  play("at f3 \n drop shovel on view.wbx.n1 \n drop mop on view.wbx.n2");
  // Here the tool and the mound are right, but the bone's close-up is open over the room. It must
  // stay open, which is why the back button is still dead below.
  play("at f3 item bone \n drop shovel on view.wbx.n2");
  EXPECT_TRUE(isSo("has:mop has:duster has:shovel !has:bottle"));
  EXPECT_TRUE(isSo("!mobstick_hitted !clothstick_hitted !shovel_hitted2"));
  EXPECT_FALSE(canTap("Down_btn"));
}

TEST_F(Game4Test, TheDoorRefusesTheKeyWhileChainedOrWebbed) {
  playUpTo("axe_hitted");
  achieve(
      "book_clicked book_num_used board_clicked puzzle_solved round_taken4 round_hitted4 "
      "round_hitted2 round_hitted3 round_hitted1 plus_taken plus_hitted plus_clicked key_taken");
  background();
  const Json save = saved();
  // Clears one obstacle at a time from the same save, so that each of the two is shown to hold the
  // door by itself.
  for (const char* onlyOne : {"axe_hitted", "web_clicked"}) {
    returnWith(save);
    achieve(onlyOne);
    play("at f1 \n drop key on view.kdx");
    EXPECT_TRUE(isSo("has:key !key_hitted")) << onlyOne;
  }
}

TEST_F(Game4Test, ADragThatIsCutShortOrLeavesThePlayAreaIsAMiss) {
  playUpTo("shovel_hitted1");
  const std::string slot = bringIntoView(Item::Shovel);
  // Taken before the drag, because the test returns to this point after the drag has been broken
  // off.
  const Point mound = middleOf("view.wbx.n1");

  press(slot);
  slideTo(mound, 100ms);
  background();
  foreground();
  // A tap on the mound after the return must not finish the drop that was cut short.
  tapAt(mound);
  EXPECT_TRUE(canTap(slot));

  press(slot);
  // Already counts as outside the play area. The drag ends there and then, so coming back over the
  // mound and letting go does nothing.
  slideTo({400, 479.5}, 100ms);
  slideTo({401, 479.5}, 100ms);
  EXPECT_FALSE(dragging());
  slideTo(mound, 100ms);
  release();
  EXPECT_TRUE(canTap(slot));
  EXPECT_FALSE(flag("shovel_hitted1"));
}

TEST_F(Game4Test, TheThirdCutSpendsTheKnifeBeforeAnySave) {
  playUpTo("knife_hitted3");
  drop(Item::Knife, "view.pk3");
  // Follows the drop with no pause, so the knife must be gone from the save while the cut is still
  // playing. The resume then shows pk3 on frame 33.
  background();
  killAndReturn();
  EXPECT_TRUE(isSo("knife_hitted3 pumkin_seen3 !has:knife view.pk3@33"));
}

TEST_F(Game4Test, TheTorchIsPutTogetherInTheRoomThatThePlayerStandsIn) {
  achieve("bone_taken");
  std::vector<std::string> shown;
  for (const char* view : {"main", "f3", "f1", "f29", "f2", "f24"}) {
    play(std::string("at ") + view + " item bone");
    // View and frame go into one string, so that a failure names the view. The views come in
    // pairs, a room and a place that belongs to it, and both must give the same frame.
    shown.push_back(view + std::string("@") + std::to_string(clip("panel.room").frame()));
  }
  EXPECT_THAT(shown, testing::ElementsAre("main@1", "f3@1", "f1@2", "f29@2", "f2@3", "f24@3"));
}

TEST_F(Game4Test, TheLastDigHoldsTheBarForASecondAndLeavesNothingFloating) {
  // The third mound is dug before the first, which makes the second, at n2, the last dig and the
  // one that spends the shovel.
  achieve("bone_taken shovel_taken shovel_hitted3 shovel_hitted1");
  drop(Item::Shovel, "view.wbx.n2");
  EXPECT_TRUE(isSo("faces_seen !has:shovel"));
  // The flags are set at once, but the bar does not answer yet: the panel stays on frame 1, and
  // the same tap opens it a second later.
  tap("pannals.window.content.md2");
  EXPECT_TRUE(isSo("panel@1"));

  wait(1s);
  tap("pannals.window.content.md2");
  EXPECT_TRUE(isSo("panel@2"));
  EXPECT_LT(clip("called").x(), -100);
}

TEST_F(Game4Test, LeavingJustAfterASolveKeepsInputAndTheReward) {
  playUpTo("faces_used");
  background();
  const Json save = saved();
  // Tries each tick of the first quarter of a second after the solving tap, since a clash between
  // leaving and the opening lock might show at one moment only. Every round starts from the
  // unsolved save.
  for (Duration pause = 0ms; pause < 250ms; pause += kTick) {
    returnWith(save);
    tap("view.lock.d1");
    tap("view.lock.d2", 3);
    tap("view.lock.d4", 2);
    wait(pause);
    tapOver("Down_btn");
    wait(2s);
    ASSERT_FALSE(inputLocked());
    // Up to 100 ms after the solve the tap must lead back to f1. Later the way may be shut, but
    // input must be on again and the reward still there.
    EXPECT_TRUE(pause > 100ms || game().label() == "f1") << "the way back was shut";
    play("at f4");
    EXPECT_TRUE(canTap("view.lock.pt1"));
  }
}

TEST_F(Game4Test, AWrongButtonSpoilsTheOrderUntilTheNextVisit) {
  achieve("book_clicked");
  // The right order, 1 2 3 4 5, comes in full at the end but after a slip at the second tap. Only
  // the first button stays on frame 2, and the lock opens on a new visit.
  play("at f27 \n in view.board \n tap m# 1 3 2 3 4 5 1 2 3 4 5");
  EXPECT_TRUE(isSo("!book_num_used view.board.m1@2 view.board.m2@1 view.board.m3@1"));
  achieve("book_num_used");
}

TEST_F(Game4Test, ATileStaysChosenAndLeavingMidSlideStartsThePuzzleOver) {
  achieve("book_clicked book_num_used board_clicked");
  // Itself, another piece and a hole out of reach all leave the first choice standing.
  play("at f27 \n in view.board \n tap m# 1 1 2 15 13");
  // Piece 1 has gone from 12 to 13 and the hole m13 from 13 to 12, so they have changed places.
  // Piece 2 was tapped in between but is still on 11.
  EXPECT_TRUE(isSo("view.board.m1@13 view.board.m2@11 view.board.m13@12"));
  // A piece that cannot move is not chosen.
  play("at f27 \n in view.board \n tap m# 2 6 14");
  EXPECT_TRUE(isSo("view.board.m14@7"));

  tap("view.board.m8");
  tap("view.board.m15");
  // Leaves while piece 8 is on its way. On the return the board is as it first was, with pieces 1
  // and 8 on 12 and 5, and can still be solved.
  tapOver("Down_btn");
  wait(1s);
  EXPECT_EQ(game().label(), "main");
  play("at f27");
  EXPECT_TRUE(isSo("view.board.m1@12 view.board.m8@5 view.board.m13@13 view.board.m14@13"));
  achieve("puzzle_solved");
}

TEST_F(Game4Test, OpeningsPlayOnceAndNotOnAReturn) {
  achieve("book_clicked lamp_clicked1 tap_closed");
  play("at f1");
  tap("view.m13");
  // Too short for an opening to play, so being on the last frame by now means that it was put
  // there directly.
  wait(50ms);
  EXPECT_TRUE(isSo("view.book.reveal@9"));
  play("at f2");
  tap("view.m28");
  wait(50ms);
  EXPECT_TRUE(isSo("view.wb.ww@44"));
  EXPECT_FALSE(inputLocked());
}

TEST_F(Game4Test, HotspotsWaitForTheirWebAndCloseOnlyWhenNothingIsLeft) {
  achieve("skull_clicked skull_symbols_used");
  play("at f1");
  EXPECT_FALSE(canTap("view.m20"));
  achieve("web_clicked1");
  EXPECT_TRUE(canTap("view.m20"));
  // The lock behind this hotspot is solved, but the second bone has not been taken, so it stays
  // open until that is done.
  EXPECT_TRUE(canTap("view.m18"));
  achieve("bone_taken2");
  play("at f1");
  EXPECT_FALSE(canTap("view.m18"));
}

TEST_F(Game4Test, ATapTooManyOnTheBackButtonOpensNothing) {
  playtest::enterGame(*this);
  play("at f3");
  const Point back = middleOf("Down_btn");
  for (const std::string room : {"main", "f1", "f2"}) {
    play("at " + room);
    // The middle of the back button and four points near its corners, tapped in rooms without that
    // button. A hotspot lying under it would carry a hasty second tap into another view.
    for (const Point off : {Point{-27, -27}, {27, -27}, {0, 0}, {-27, 27}, {27, 27}}) {
      tapAt({back.x + off.x, back.y + off.y});
      wait(1s);
      ASSERT_EQ(game().label(), room);
    }
  }
}

TEST_F(Game4Test, NothingCanBeTappedBetweenTheKeyAndTheFinalPage) {
  playUpTo("key_hitted");
  drop(Item::Key, "view.kdx");
  EXPECT_FALSE(clip("Left_btn").visible() || clip("Right_btn").visible());
  // Stops as the door is open but the final page has not come. This is the gap in which m12 must
  // not react.
  waitUntil([this] { return isSo("view.kdx@46"); }, "the door to open");
  EXPECT_FALSE(clip("view.bb.sk").visible());
  EXPECT_TRUE(inputLocked());
  tapOver("view.m12");
  wait(100ms);
  EXPECT_EQ(game().label(), "f1");
  wait(2s);
  EXPECT_TRUE(onFinalPage());
}

TEST_F(Game4Test, AGameSavedWhileTheDoorOpensEndsByItself) {
  playUpTo("key_hitted");
  drop(Item::Key, "view.kdx");
  // The kill falls between the drop and the final page. After the return nothing is tapped, so the
  // game has to finish by itself.
  background();
  killAndReturn();
  wait(1s);
  EXPECT_TRUE(onFinalPage());
}

}  // namespace
}  // namespace nightlatch
