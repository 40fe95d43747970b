/*
 * Plays the third game and checks its rooms, close-ups, bar, locks, maze and dragged pieces, both
 * in running play and after a kill. Walkthrough steps bring a test to its starting point, short
 * scripts or single taps make the move in question, and flags, frames, positions and held items
 * give the verdict. Time is part of many tests: settle lets things come to rest, while a short
 * wait or none at all stops in the middle of a move. Paths such as view.dor.m2 are looked up in
 * the room of the moment, so the same path means another object after a change of room.
 */
#include "games/Game3/MyVar3.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using game3::Item;
using testing::ElementsAre;

class Game3Test : public GameFixture<3> {
 public:
  /// Presses and releases, and lets no time pass.
  void tapAtOnce(const std::string& path) {
    press(path);
    release();
  }

  Words recipe() {
    // Gives five lines whatever the recipe holds; an unused line comes back as an empty string and
    // has to be expected as such.
    Words lines;
    for (int line = 1; line <= 5; ++line) {
      lines.push_back(clip(numbered("view.dor.feeding.tft.tt", line)).text());
    }
    return lines;
  }

  std::vector<const Clip*> roomFromBackToFront() {
    // The pointers own nothing and serve only to compare identity and order, so they are of use
    // only while the same room stands.
    std::vector<const Clip*> order;
    for (const auto& child : clip("view.dor").children()) order.push_back(child.get());
    return order;
  }
};

TEST_F(Game3Test, StoreHasItsKeys) {
  const Words keys = words(
      "clueArr lastFrame timeCnt gameStatus bgSndObj gid cleartimer backArray sizingMc "
      "dummymovieclip min sec ksk objectTaken timerunss subSoundObj score anothermov ans pFrame "
      "gesec puzzlearry arr sub mm array TopCount HitClip menu_clicked cframe bgf DragClip "
      "panelFrame arr1 tcount num_43215_seen smiley_seen smiley_used cotton_taken num_1234_seen "
      "num_1234_used fish_taken rod_taken rod_hitted bone_taken hammer_taken hammer_hitted1 "
      "trick_seen trick_used hook_taken hook_hitted coal_taken spider_taken round_taken1 "
      "round_taken2 doll_clicked round_taken3 round_hitted1 round_hitted2 round_hitted3 "
      "all_round_hitted hand_taken skull_taken bone_hitted tex clue1_clicked symbols_seen "
      "symbols_used bottle_taken bottle_clicked solution_taken box_clicked stick_taken "
      "drum_clicked stick_hitted hammer_hitted2 pumpkin_taken pumpkin_hitted bowl_taken "
      "hand_hitted cotton_hitted coal_hitted fired_bowl_taken fired_bowl_hitted rock_zooms "
      "puzzle_solved sword_taken sword_hitted paper_taken2 pumpkin_moved paper_taken1 "
      "paper_hitted2 paper_taken pumpkin_rotate paper_hitted paper_turned num_9378_seen "
      "num_9378_used clue2_clicked cats_seen cats_used key_taken key_hitted tex1 insect_hitted "
      "bat_hitted rat_hitted fish_hitted spider_hitted all_insect_hitted rat_calls bottle_hitted "
      "clue_opened ClueCount IconCount IconCount1 IconCount2 IconCount3");
  // The compiler joins the pieces of the list into one string, so each needs its closing space.
  // Without the one after sizingMc, that key and dummymovieclip would become one word and the
  // count would fall to 117.
  ASSERT_EQ(keys.size(), 118U);
  play("at main");
  EXPECT_EQ(saveFile(), "murkoon.json");
  EXPECT_THAT(savedKeys(), testing::UnorderedElementsAreArray(keys));
}

// Moving about.

TEST_F(Game3Test, ASlowTapOnTheArrowMovesOneRoom) {
  play("at main");
  press("Right_btn");
  // Long enough that an arrow which repeated while held, or acted on both press and release, would
  // run past f1.
  wait(300ms);
  release();
  settle();
  EXPECT_EQ(game().label(), "f1");
}

TEST_F(Game3Test, InputStaysOffFromTheKeyToTheFinalPageAndPlayingAgainWorks) {
  playUpTo("end");
  use(Item::Key, "view.dor.door.w1");
  // Ends on either outcome, the final page or input coming back too soon, and the assertion below
  // tells which it was. Waiting for the page alone would not notice a gap in the lock.
  waitUntil([this] { return onFinalPage() || !inputLocked(); }, "the final page");
  ASSERT_TRUE(onFinalPage());

  for (const char* button : {"again_btn", "play_btn", "next_btns"}) tap(button);
  EXPECT_EQ(game().label(), "main");
}

TEST_F(Game3Test, ClosingPutsEveryObjectBackAtItsDepth) {
  play("at f2");
  // Taken before anything is opened, so each closing is measured against the untouched room and
  // not against the closing before it. mm comes up twice, to cover an object that is opened again.
  const auto order = roomFromBackToFront();
  for (const char* opener : {"mm", "m2", "m5", "m3", "mm", "m4"}) {
    play(std::string("tap view.dor.") + opener + " view.Down_btn");
    EXPECT_EQ(roomFromBackToFront(), order) << opener;
  }
}

TEST_F(Game3Test, AnOpenCloseUpShutsOutTheBookAndComesBackAfterAKill) {
  playThrough("clue1_clicked");  // a page for the book
  // The three taps turn the dial off its first frame, which gives the check after the kill
  // something to see. The tap on the book has to do nothing while the close-up is open.
  play("at f1 spot 4 by view.dor.m4 \n tap view.dor.m4.d1*3 book.cc");
  EXPECT_FALSE(flag("clue_opened"));
  background();
  killAndReturn();
  // The close-up comes back open, but its dial is on frame 1 again: the half-entered answer is not
  // kept.
  EXPECT_TRUE(isSo("HitClip view.dor.m4@2 view.dor.m4.d1@1"));
  EXPECT_FALSE(canTap("Right_btn") || canTap("next_bg"));
  EXPECT_LT(clip("book.cc").pose().alpha, 0.5) << "the book looks as dead as it is";

  // Closing the close-up gives the book its full look back, which shows that the dimming hangs on
  // the close-up and not on the resume.
  tap("view.Down_btn");
  settle();
  EXPECT_EQ(clip("book.cc").pose().alpha, 1);
}

TEST_F(Game3Test, RoomsShowWhatHasBeenDoneInTheirCloseUps) {
  playThrough("stick_hitted");
  play("at f1");
  EXPECT_TRUE(isSo("view.dor.m2.ss@3"));
  playThrough("hook_hitted");
  play("at f2 fresh");
  EXPECT_TRUE(isSo("view.dor.m2.ss@2 view.dor.m5.ss@2 view.dor.stand.b1@2 view.dor.stand.b3@2"));
  // Both ss clips stand on frame 2, so the frame does not tell them apart; the s2 inside is shown
  // in one and hidden in the other.
  EXPECT_TRUE(clip("view.dor.m2.ss.s2").visible());
  EXPECT_FALSE(clip("view.dor.m5.ss.s2").visible());
}

// Items.

/// An item can be had only once the one before it in its lane is used up. So no order of play holds
/// more items than there are lanes, and the walkthrough, which hoards, holds that many.
TEST_F(Game3Test, TheBarHasRoomForAllThatCanBeHeld) {
  const std::vector<std::vector<int>> lanes{{Item::Rod, Item::Hammer},
                                            {Item::Fish, Item::Bone, Item::Hook, Item::Coal},
                                            {Item::Spider},
                                            {Item::Bottle, Item::Solution},
                                            {Item::Token, Item::Hand},
                                            {Item::Stick, Item::Pumpkin, Item::Cotton},
                                            {Item::Bowl, Item::FiredBowl, Item::Sword},
                                            {Item::Skull, Item::PaperPiece2},
                                            {Item::PaperPiece1, Item::Paper, Item::Key}};
  std::size_t mostHeld = 0;
  // Run as the play goes on, so the rule is checked along the way and not just at the end.
  hooks.moment = [&] {
    if (!inPlay()) return;
    std::size_t lanesInUse = 0;
    for (const auto& lane : lanes) {
      // A lane counts once however many of its items are held. Rod and Hammer together would make
      // two items but one lane, and an item in no lane would add to the bar alone; either way the
      // next comparison fails.
      lanesInUse += std::ranges::any_of(lane, [this](int item) { return holds(item); }) ? 1 : 0;
    }
    ASSERT_EQ(game().record().array.size(), lanesInUse);
    mostHeld = std::max(mostHeld, lanesInUse);
  };
  playThrough("bottle_taken");
  // Counting is not enough: each item held at this point must also be one that the bar can scroll
  // to.
  for (const int item : game().record().array) EXPECT_NO_THROW(bringIntoView(item));
  playToEnd();
  // Shows that the bound is reached and not merely kept: at some moment all nine lanes had an item
  // in the bar.
  EXPECT_EQ(mostHeld, lanes.size());
}

TEST_F(Game3Test, OnlyTheFirstTokenFliesAndTokensStaySelected) {
  playThrough("round_taken3");
  play("at f2");
  // Empties the list of sounds heard so far, so that the check after the tap covers that tap
  // alone.
  heard({});
  tap("view.dor.pt");
  EXPECT_FALSE(inputLocked());
  EXPECT_TRUE(heard({}));

  use(Item::Token, "view.dor.stand.w1");
  EXPECT_EQ(clip("pannals.window.content.md5.gtxt").text(), "1");
  // Two tokens were held, and the use above left one. The first of these taps spends it without
  // selecting it again and sets round_hitted2; the second finds none, so round_hitted3 stays
  // unset.
  tap("view.dor.stand.w1", 2);
  EXPECT_TRUE(isSo("round_hitted2 !round_hitted3 !has:token"));
}

TEST_F(Game3Test, TheHammerServesInEitherOrderAndStaysSelected) {
  playThrough("hammer_taken");
  // The hammer is tried where the stake belongs, and must neither count nor be lost.
  play("at f1 spot 2 by view.dor.m2 \n in view.dor.m2 \n tap w1 \n use hammer on w2");
  EXPECT_FALSE(flag("stick_hitted"));
  play("at f1 spot 2 by view.dor.m2 \n in view.dor.m2 \n use stake on w2 \n use hammer on w3");
  EXPECT_TRUE(isSo("hammer_hitted2 has:hammer"));
  // A bare tap with no "use" before it works only if the hammer is still selected from the other
  // close-up. This is its second service, so it is spent now.
  play("at f1 spot 5 by view.dor.m5 \n tap view.dor.m5.w1");
  EXPECT_TRUE(isSo("trick_seen !has:hammer"));
}

TEST_F(Game3Test, TheBowlTakesItsThingsInOrder) {
  playUpTo("hand_hitted");
  use(Item::Coal, "panel.content.w1");
  // The coal is refused before the hand is in, and tft leaves frame 1 as the answer to the wrong
  // item.
  EXPECT_TRUE(isSo("!hand_hitted !coal_hitted has:coal !panel.content.tft@1"));
}

TEST_F(Game3Test, AProductShowsInTheBarOnlyOnceItHasFlownThere) {
  playUpTo("solution_taken");
  tap("panel.content.pt1");
  // Stops in mid-flight, as the input lock confirms. The slot's position is asked for because the
  // solution must not yet show in its place in the bar.
  wait(700ms);
  EXPECT_TRUE(inputLocked());
  EXPECT_GT(game().bar().slot(Item::Solution).stageBounds().y, 480);
}

// Locks.

TEST_F(Game3Test, RightAnswersFailWithoutTheirClues) {
  // Five right answers for five locks, checked together at the end. The last lock is tried after
  // its page has been found, which must not be enough either.
  play("at main spot 5 by view.dor.m5 \n in view.dor.m5 \n tap d1*9 d2*3 d3*7 d4*8");
  play("at f1 spot 4 by view.dor.m4 \n in view.dor.m4 \n tap d1*19 d2*17 d3*8 d4*2 d5*10");
  play("at f2 spot 3 by view.dor.m3 \n in view.dor.m3 \n tap d1*3 d2*2 d4");
  play("at f2 spot 4 by view.dor.m4 \n in view.dor.m4 \n tap m# 1 2 3 4 5");
  playThrough("clue1_clicked");  // found, but not read
  play("at f2 spot 5 by view.dor.m5 \n in view.dor.m5 \n tap d1*4 d2*3 d3*5 d4 d5*2");
  EXPECT_TRUE(isSo("!num_9378_used !trick_used !num_1234_used !cats_used !symbols_used"));
}

TEST_F(Game3Test, TheScarecrowWantsBothCluesAndItsDialsComeRound) {
  playThrough("pumpkin_taken");
  // "fresh" enters the room anew for each try, so that the taps on the dials are counted from the
  // same start.
  const std::string scarecrow = "at main spot 2 by view.dor.m2 fresh \n in view.dor.m2 \n";
  play(scarecrow + "use pumpkin on w1 \n tap d1*4 d2*3 d3*6 d4*2 d5*5");
  EXPECT_FALSE(flag("smiley_used"));
  playThrough("smiley_seen");
  // Eleven taps on d1 must come to the same place as the four of the first try: one full turn of
  // seven, and four more.
  play(scarecrow + "tap d1*11 d2*3 d3*6 d4*2 d5*5");
  EXPECT_TRUE(isSo("smiley_used !HitClip"));
}

TEST_F(Game3Test, TheCatsForgiveNoSlipAndCannotBeLeftOnceSolved) {
  playUpTo("cats_used");
  // One wrong tap, then the whole right order. The slip must spoil the try, so m5 is still on
  // frame 1 at the end.
  play("at f2 spot 4 by view.dor.m4 \n in view.dor.m4 \n tap m# 10 1 2 3 4 5");
  EXPECT_TRUE(isSo("!cats_used view.dor.m4.m5@1"));

  play("at f2 spot 4 by view.dor.m4 fresh \n in view.dor.m4 \n tap m# 1 2 3 4");
  tap("view.dor.m4.m5");
  // Tapped straight after the solving tap. HitClip must still be set a moment later, or the player
  // would be out of the close-up before s2 can be tapped.
  tapOver("view.Down_btn");
  wait(100ms);
  EXPECT_TRUE(isSo("cats_used HitClip !ClueCount"));
  settle();
  EXPECT_TRUE(canTap("view.dor.m4.s2"));
}

// The maze.

TEST_F(Game3Test, AMazeClosedDuringAMoveOpensAgainAtItsStart) {
  playUpTo("puzzle_solved");
  play("at f1 spot 3 by view.dor.m3 \n tap view.dor.m3.r3");
  // One move has exchanged m15 and m16, which start on 2 and 3. The check at the end looks for
  // that start again, so a maze that kept its moves would be found out.
  EXPECT_TRUE(isSo("view.dor.m3.m14@1 view.dor.m3.m15@3 view.dor.m3.m16@2"));
  tap("view.dor.m3.r2");
  tap("view.Down_btn");
  settle();
  ASSERT_TRUE(canTap("view.dor.m3"));
  tap("view.dor.m3");
  EXPECT_TRUE(isSo("view.dor.m3.m14@1 view.dor.m3.m15@2 view.dor.m3.m16@3"));
}

TEST_F(Game3Test, TheMazeIsSolvedAsSoonAsItsLastMoveLands) {
  playUpTo("puzzle_solved");
  // The whole solution but for its last r1, which is tapped apart so that its landing can be
  // timed.
  play(
      "at f1 spot 3 by view.dor.m3 fresh \n in view.dor.m3 \n tap r1 r2*3 r3*3 r4*2 r3 r4 r1*2 r2");
  tap("view.dor.m3.r1");
  wait(440ms);  // the pieces stand on their goals, and the app is left
  background();
  // The return must go on from the save; a new game would say nothing of whether the solution was
  // kept.
  ASSERT_EQ(killAndReturn(), playtest::Entry::Continued);
  EXPECT_TRUE(flag("puzzle_solved"));
}

TEST_F(Game3Test, AMazeSavedOpenReopensHoweverItWasOpened) {
  playUpTo("puzzle_solved");
  background();
  Json save = saved();
  // Changes the save by hand: the maze stays open while the flag of having zoomed in is off. The
  // resume must go by the open maze and not by that flag.
  save["rock_zooms"] = false;
  returnWith(save);
  EXPECT_TRUE(canTap("view.dor.m3.r1") && canTap("view.Down_btn"));
}

// Dragging and feeding.

TEST_F(Game3Test, APieceLetGoOffItsPuzzleGoesHome) {
  for (const auto& [room, piece] :
       {std::pair{"main", "view.dor.dragPuzzle.c1"}, std::pair{"f1", "view.dor.feeding.c1"}}) {
    play(std::string("at ") + room);
    // Read before the press, since the piece leaves this place as soon as it is dragged.
    const Point home = clip(piece).position();
    // Three places off the puzzle, the last of them outside the stage with a negative x. The piece
    // has to be home within 200 ms, ready for the next round.
    for (const Point away : {Point{200, 450}, Point{770, 30}, Point{-200, 240}}) {
      press(piece);
      slideTo(away, 500ms);
      release();
      wait(200ms);
      EXPECT_EQ(clip(piece).position(), home) << piece;
    }
  }
  EXPECT_TRUE(isSo("!bone_hitted !bat_hitted"));
}

TEST_F(Game3Test, TheBoneTrailsTheFingerAndCountsWhereItIs) {
  play("at main");
  press("view.dor.dragPuzzle.c1");
  EXPECT_TRUE(flag("tex"));
  // The finger gets there in 1 ms, faster than the bone follows. The release finds the finger on
  // the target but the bone still behind, so it does not count.
  slideTo(clip("view.dor.dragPuzzle.cc").stageBounds().centre(), 1ms);
  release();
  EXPECT_TRUE(isSo("!bone_hitted !tex"));
}

TEST_F(Game3Test, TheRecipeListsWhatIsStillWanted) {
  playThrough("bat_hitted");
  play("at f1 \n use spider on view.dor.feeding.cc");
  EXPECT_FALSE(canTap("view.dor.feeding.c3"));
  background();
  killAndReturn();
  use(Item::Fish, "view.dor.feeding.cc");
  // The bat and the spider have been given, so they are gone from the list, the names still wanted
  // close up, and the last two lines are empty. The fish stays in the bar.
  EXPECT_THAT(recipe(), ElementsAre("Throw", "Insect", "Rat", "", ""));
  EXPECT_TRUE(clip("view.dor.feeding.chalk.spider").visible());
  EXPECT_FALSE(clip("view.dor.feeding.chalk.rat").visible());
  EXPECT_TRUE(holds(Item::Fish));

  playThrough("rat_hitted");
  EXPECT_FALSE(clip("view.dor.feeding.cc").armed()) << "there is no recipe to show any more";
}

}  // namespace
}  // namespace nightlatch
