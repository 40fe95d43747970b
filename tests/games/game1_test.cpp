/*
 * Drives one game from outside through the shared fixture: scripted moves, taps, holds and clock
 * waits go in, and the tests read back flags, held items, clip frames and positions. Most tests
 * first call playUpTo, which stops short of the named flag, or playThrough, which goes past it.
 * The later tests share TrackTest, which opens just before puzzlesolved4 and checks timed journeys
 * leg by leg. Those checks depend on exact waits, so an added wait shifts what they see.
 */
#include "games/Game1/MyVar1.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using game1::Item;
using testing::ElementsAre;
using Game1Test = GameFixture<1>;

TEST_F(Game1Test, StoreHasItsKeys) {
  const Words keys = words(
      "lastFrame timeCnt gameStatus score gid array clueArr TopCount HitClip MArr1 MArr2 MArr3 "
      "IconCount EyeCount ClueCount stone_taken diamond_taken icon1_taken icon2_taken icon3_taken "
      "ball_taken lock_taken rod_taken eye1_taken eye2_taken eye3_taken eye4_taken board_taken "
      "stone_hitted diamond_hitted icon1_hitted icon2_hitted icon3_hitted blue_hitted lock_hitted "
      "rod1_hitted rod2_hitted eye1_hitted eye2_hitted eye3_hitted eye4_hitted puzzlesolved1 "
      "puzzlesolved2 puzzlesolved3 puzzlesolved4 open1 SizeClue_saw NCount cnt menu_clicked "
      "backArray puzzlearry min sec pFrame ksk objectTaken timerunss gesec sub mm ans arr");
  // Checks the typed list itself: without the space that ends a literal, two names would run
  // together and the count would drop to 62.
  ASSERT_EQ(keys.size(), 63U);
  play("at main");
  EXPECT_EQ(saveFile(), "Pindle.json");
  EXPECT_THAT(savedKeys(), testing::UnorderedElementsAreArray(keys));
}

TEST_F(Game1Test, APlaceTakesOnlyItsOwnItemAndASlotCannotBeUnselected) {
  playUpTo("stone_hitted");
  tap("view.hub.m3.mc1");
  select(Item::Stone);
  use(Item::Eye, "view.hub.m3.mc1");
  EXPECT_TRUE(isSo("!stone_hitted has:stone has:eye"));

  // The second tap on the slot must leave the stone selected, or the next tap on the place would
  // not use it.
  tap("pannals.window.content.md1", 2);
  tap("view.hub.m3.mc1");
  EXPECT_TRUE(isSo("stone_hitted !has:stone"));
}

TEST_F(Game1Test, ARightAnswerWithoutItsClueFailsSilently) {
  play("at main");
  // The result is dropped; the call clears earlier sounds so that the check below covers just the
  // two answers.
  heard({});
  play("at main spot 4 \n in view.hub.m4 \n tap d1*2 d2*4 d3 d4*5");
  play("at main spot 1 \n in view.hub.m1 \n tap d1*5 d2*3 d3 d4*4");
  EXPECT_TRUE(isSo("!puzzlesolved1 !puzzlesolved2"));
  EXPECT_TRUE(heard({}));

  playThrough("board_taken");
  // These are the taps that open the casket once its turn has come; here they must leave the flag
  // unset, though the board has been taken.
  play("at f2 spot 1 \n in view.hub.m1 \n tap d1*3 d2*2 d3 d4*5");
  EXPECT_FALSE(flag("puzzlesolved3"));
}

TEST_F(Game1Test, RuneDialsComeRoundAndTheirSolveRetiresTheArchToo) {
  playUpTo("puzzlesolved1");
  EXPECT_EQ(clip("Down_btn").frame(), 2);
  // Twelve taps must end where two would: two take d1 from 1 to 3, and the other ten bring it
  // round to 3 again. d4 is left for later, so the dials can be read before the solve.
  play("at main spot 4 \n in view.hub.m4 \n tap d1*12 d2*4 d3");
  EXPECT_TRUE(isSo("view.hub.m4.d1@a3 view.hub.m4.d2@a5 view.hub.m4.d3@a2"));
  play("at main spot 4 \n tap view.hub.m4.d4*5");
  EXPECT_TRUE(isSo("puzzlesolved1 Down_btn@1"));
  EXPECT_FALSE(canTap("view.hub.d3") || canTap("view.hub.d4") || canTap("Right_btn"));
}

TEST_F(Game1Test, SteppingDialsDoNotWrapButShakeAtTheirStopAndStartAfresh) {
  playUpTo("puzzlesolved2");
  Clip& dial = clip("view.hub.m1.d2");
  const double rest = dial.x();
  const int last = dial.frameCount();
  const auto movesWhenPressed = [&] {
    press("view.hub.m1.d2");
    wait(3 * kTick);
    // Read while the press is still held, since the dial is expected back at rest after the
    // release.
    const bool moved = dial.x() != rest;
    release();
    settle();
    return moved;
  };
  EXPECT_FALSE(movesWhenPressed());
  // From frame 1, last - 1 taps reach the stop, so this many go past it; a dial that wrapped would
  // not end on last.
  tap("view.hub.m1.d2", last);
  EXPECT_EQ(dial.frame(), last);
  EXPECT_TRUE(movesWhenPressed());
  EXPECT_EQ(dial.frame(), last);
  EXPECT_EQ(dial.x(), rest);
  play("at main spot 1 fresh");
  EXPECT_EQ(clip("view.hub.m1.d2").frame(), 1);
}

TEST_F(Game1Test, TheCasketKeepsInputOffFromItsSolveUntilItHasClosed) {
  playUpTo("puzzlesolved3");
  // d4 needs five taps. The fifth goes through tapOver, so the next check runs while input is
  // still off.
  play("at f2 spot 1 \n in view.hub.m1 \n tap d1*3 d2*2 d3 d4*4");
  tapOver("view.hub.m1.d4");
  EXPECT_TRUE(isSo("puzzlesolved3 !has:board"));
  waitForInput();
  EXPECT_TRUE(isSo("view.hub.m1@4-5"));
  EXPECT_TRUE(canTap("Left_btn") && !canTap("Down_btn"));
}

TEST_F(Game1Test, TakingOutABoardThatIsNotHeldLeavesTheBar) {
  playUpTo("puzzlesolved3");
  background();
  Json save = saved();
  // The solve takes the board out of the bar. With only an eye there, that removal finds no match
  // and must not drop the eye instead.
  save["array"] = {Item::Eye};
  returnWith(save);
  playThrough("puzzlesolved3");
  EXPECT_THAT(game().record().array, ElementsAre(Item::Eye));
}

TEST_F(Game1Test, APartlyFilledSetShowsItsPiecesFromNearAndFar) {
  playThrough("eye4_taken");
  // Places two eyes, then one scarab in the other set, so both sets stay incomplete.
  play("at f1 spot 1 \n use eye on view.hub.m1.mc1 until eye2_hitted");
  play("at f1 spot 2 \n use scarab on view.hub.m2.mc1");
  play("at f1");
  for (const char* piece : {"m1.placed1", "m1.placed2", "m2.placed1"}) {
    EXPECT_TRUE(clip("view.hub")[piece].visible()) << piece;
  }
  EXPECT_FALSE(clip("view.hub.m1.placed3").visible() || clip("view.hub.m2.placed2").visible());
  play("at f1 spot 1");
  EXPECT_TRUE(isSo("view.hub.m1.s1@11 view.hub.m1.s2@11 view.hub.m1.s3@1"));
}

TEST_F(Game1Test, TheHeartGoesHomeUnlessItIsLetGoOnThePan) {
  playUpTo("rod2_hitted");
  const Clip& heart = clip("view.hub.rodSlot.green1");
  const Point home = heart.position();
  drag("view.hub.rodSlot.green1", "view.hub.door");
  EXPECT_EQ(heart.position(), home);

  press("view.hub.rodSlot.green1");
  // The heart is over the pan but still held, so going to the background must send it home and not
  // count as a drop.
  slideTo(clip("view.hub.rodSlot.green2").stageBounds().centre(), 300ms);
  background();
  EXPECT_EQ(heart.position(), home);
  foreground();
  playThrough("rod2_hitted");
}

TEST_F(Game1Test, TheLockStopsTheCountdownForGoodAndAnOpenDoorEndsAResumedGame) {
  playThrough("lock_taken");
  // Read once the lock is taken; neither the restart nor the play up to lock_hitted may change it.
  const int left = number("timeCnt");
  killAndReturn();
  playThrough("lock_hitted");
  EXPECT_EQ(number("timeCnt"), left);

  tap("view.hub.door.mc");
  background();
  killAndReturn();
  EXPECT_TRUE(onFinalPage());
}

class TrackTest : public Game1Test {
 public:
  TrackTest() { playUpTo("puzzlesolved4"); }

  static std::string path(const std::string& name) { return "view.hub.m2." + name; }
  Clip& part(const std::string& name) { return clip(path(name)); }

  // Puts pieces in d1 up to d`stones`, holding the button until each lands because an early
  // release sends the piece back. The track must start empty: a slot already on frame 2 would end
  // the wait at once.
  void fill(int stones) {
    for (int stone = 1; stone <= stones; ++stone) {
      press(path("n2"));
      waitUntil([&] { return part(numbered("d", stone)).frame() == 2; }, "a piece to land");
      release();
    }
  }

  struct Leg {
    std::string to;
    Duration time;
  };

  /// Lets go. `mover` must take these legs, and be `home` with its button live after the last.
  void expectWayBack(const std::string& mover, const std::string& button,
                     const std::vector<Leg>& legs, Point home) {
    release();
    for (const Leg& leg : legs) {
      // Stops 1 ms short of the leg's end, when the mover is nearly there and the button must
      // still be dead; hence the 0.1 tolerance. The 1 ms wait below completes the leg and keeps
      // later legs in step.
      wait(leg.time - 1ms);
      const Point gap = part(mover).position() - part(leg.to).position();
      EXPECT_LT(std::hypot(gap.x, gap.y), 0.1) << mover << " is not at " << leg.to;
      EXPECT_FALSE(canTap(path(button))) << "at " << leg.to;
      EXPECT_EQ(part(button).frame(), 3) << "not dull at " << leg.to;
      wait(1ms);
    }
    // Home is compared exactly and apart from the legs, as the ball's last leg names r1 but its
    // home is r8.
    EXPECT_EQ(part(mover).position(), home);
    EXPECT_TRUE(canTap(path(button)));
    EXPECT_EQ(part(button).frame(), 1);
  }
};

TEST_F(TrackTest, APieceThatIsLetGoRetracesItsRoute) {
  struct Case {
    int filled;
    Duration held;
    std::string way;
  };
  for (const Case& c : {Case{0, 0ms, "f2"},
                        {3, 3700ms, "d2 d1 f1 f2"},  // in the pause at d3
                        {3, 5000ms, "r2 d3 d2 d1 f1 f2"}}) {
    SCOPED_TRACE(c.way);
    play("at main spot 2 fresh");
    fill(c.filled);
    // The next piece to leave: with three placed it is m4.
    const std::string piece = numbered("m", c.filled + 1);
    const Point home = part(piece).position();
    std::vector<Leg> legs;
    for (const std::string& point : words(c.way)) legs.push_back({point, 1600ms});
    press(path("n2"));
    wait(c.held);
    expectWayBack(piece, "n2", legs, home);
  }
}

TEST_F(TrackTest, TheBallHaltsBeforeAGapAndRollsBackByItsOwnWay) {
  struct Case {
    int filled;
    std::string haltsAt;
    Duration firstLeg;
    std::string way;
  };
  for (const Case& c : {Case{0, "r7", 8s, "r1"},
                        {1, "r9", 8s, "d1 r1"},
                        {2, "r10", 6s, "d2 d1 r1"},
                        {3, "r11", 8s, "r3 r2 d3 d2 d1 r1"},
                        {4, "r12", 7s, "r4 d4 r11 r3 r2 d3 d2 d1 r1"},
                        {5, "r13", 5s, "r5 d5 r12 r4 d4 r11 r3 r2 d3 d2 d1 r1"},
                        {6, "", 700ms, "d6 r5 d5 r12 r4 d4 r11 r3 r2 d3 d2 d1 r1"}}) {
    SCOPED_TRACE(c.filled);
    play("at main spot 2 fresh");
    fill(c.filled);
    press(path("n1"));
    wait(23s);  // a whole track would have the ball just past d6
    if (!c.haltsAt.empty()) {
      EXPECT_EQ(part("ball").position(), part(c.haltsAt).position());
    }
    std::vector<Leg> legs;
    for (const std::string& point : words(c.way)) {
      // Legs after the first take 800 ms, or 3000 ms on a full track. The first starts wherever
      // the ball is, so it has its own time: with one piece placed, 8 s to d1, then 800 ms to r1.
      legs.push_back({point, c.filled == 6 ? 3000ms : 800ms});
    }
    legs.front().time = c.firstLeg;
    expectWayBack("ball", "n1", legs, part("r8").position());
  }
}

TEST_F(TrackTest, AReleaseThatNeverComesCountsAsLettingGo) {
  press(path("n2"));
  // Frame 2 means held, 3 on the way back, 1 live again and 4 when all six pieces are placed.
  EXPECT_EQ(part("n2").frame(), 2);
  session().stage().pointer().cancel();
  EXPECT_EQ(part("n2").frame(), 3);
  wait(3s);
  EXPECT_EQ(part("d1").frame(), 1);

  fill(6);
  EXPECT_FALSE(canTap(path("n2")));
  EXPECT_EQ(part("n2").frame(), 4);
  press(path("n1"));
  wait(2s);
  background();
  foreground();
  // Long enough for a ball that kept rolling to pass d6, which it does within 23 s on a full
  // track.
  wait(30s);
  EXPECT_FALSE(flag("puzzlesolved4"));
  EXPECT_TRUE(canTap(path("n1")));
}

TEST_F(TrackTest, ClosingItInMidRunLeavesNothingMoving) {
  fill(1);
  tap(path("n1"));
  tap(path("n2"));
  tap("Down_btn");
  EXPECT_FALSE(session().stage().moving());
  play("at main spot 2");
  // Closing also empties the track: d1 was filled at the start of this test.
  EXPECT_EQ(part("d1").frame(), 1);
  EXPECT_TRUE(canTap(path("n1")) && canTap(path("n2")));
}

}  // namespace
}  // namespace nightlatch
