#include "games/Game9/MyVar9.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using game9::Item;

class Game9Test : public GameFixture<9> {
 protected:
  void resumeWith(const std::string& save) {
    restart();  // which saves the game in play
    session().disk.files["grislowend.json"] = save;
    restart();
    playtest::enterGame(*this);
  }

  /// Each item held is on the bar, within reach of a finger.
  void expectAllWithinReach() {
    for (const int item : game().record().array) {
      const std::string slot = bringIntoView(item);
      EXPECT_TRUE(canTap(slot)) << slot;
      EXPECT_TRUE(Rect::between({0, 0}, {124, 480}).contains(clip(slot).stageBounds().centre()))
          << slot;
    }
  }

  /// Just these items are held, and each is within reach.
  void expectHeldWithinReach(std::vector<int> items) {
    std::vector<int> held = game().record().array;
    std::ranges::sort(held);
    std::ranges::sort(items);
    EXPECT_EQ(held, items);
    expectAllWithinReach();
  }
};

class BallLockTest : public Game9Test, public testing::WithParamInterface<std::vector<int>> {};

/// The frames each dial is turned to; the last set is wrong. The lock is judged at every tap, so a
/// dial that passes an accepted frame on its way to its other one would open the lock early were
/// it the last turned. Dial 3 has one accepted frame: it goes last.
TEST_P(BallLockTest, OpensByEitherFrameOfEachHeight) {
  const std::vector<int>& frames = GetParam();
  resumeWith(R"({"lastFrame": 19, "array": [18], "sheet_taken": true, "click8": true})");
  for (const int dial : {1, 2, 4, 5}) {
    const std::string path = numbered("view.lock.d", dial);
    tap(path, frames[dial - 1] - 1);
    EXPECT_EQ(clip(path).frame(), frames[dial - 1]);
  }
  EXPECT_FALSE(flag("ballmove")) << "the lock opened before its third dial was turned";
  tap("view.lock.d3", frames[2] - 1);
  EXPECT_EQ(flag("ballmove"), frames[4] != 4);
}

INSTANTIATE_TEST_SUITE_P(Answers, BallLockTest,
                         testing::Values(std::vector<int>{6, 4, 7, 3, 5},
                                         std::vector<int>{8, 10, 7, 11, 9},
                                         std::vector<int>{8, 4, 7, 3, 9},
                                         std::vector<int>{6, 4, 7, 3, 4}));

TEST_F(Game9Test, ASaveDuringTheDragOfAWheelKeepsThePiece) {
  resumeWith(R"({"lastFrame": 4, "array": [2], "WheelCount": 1, "wheel1": 1})");
  press(bringIntoView(Item::Wheel));
  background();
  restart();
  playtest::enterGame(*this);
  EXPECT_EQ(number("WheelCount"), 1) << "the count comes from the pieces taken and placed";
  EXPECT_TRUE(holds(Item::Wheel));
}

TEST_F(Game9Test, ACountSavedShortOfItsPiecesIsWorkedOutOnLoad) {
  // As a save made during the drag of the last wheel once was: the piece taken, the count spent.
  resumeWith(R"({"lastFrame": 4, "array": [], "WheelCount": 0, "wheel1": 1, "wheel2": 1,
                 "wheel1_hit": true})");
  EXPECT_EQ(number("WheelCount"), 1) << "two pieces taken, one placed";
  EXPECT_TRUE(holds(Item::Wheel));
}

TEST_F(Game9Test, ADragStraightAfterAMissIsTaken) {
  resumeWith(R"({"lastFrame": 13, "array": [14], "sstick_taken": true})");
  const std::string slot = bringIntoView(Item::Sstick);
  press(slot);
  slideTo({700, 100}, 100ms);
  release();
  press(slot);
  EXPECT_FALSE(clip(slot).visible()) << "the bar gives the item again at once";
  release();
  drop(Item::Sstick, "view.door");
  EXPECT_TRUE(flag("sstick_hit"));
}

TEST_F(Game9Test, TheKnifeLeavesNothingOverTheDoorThatTakesTaps) {
  resumeWith(
      R"({"lastFrame": 30, "array": [17], "knife_taken": true, "knife1_hit": true, "skull3": 1,
          "SkullCount": 1})");
  drop(Item::Knife, "view.door");
  waitForInput();
  settle();
  EXPECT_FALSE(holds(Item::Knife));
  EXPECT_FALSE(Rect::between({0, 0}, {800, 480}).contains(clip("called").position()));
  tap("view.door.skull_1");
  EXPECT_TRUE(flag("skull1"));

  resumeWith(R"({"lastFrame": 4, "array": [18], "sheet_taken": true})");
  press(bringIntoView(Item::Sheet));
  release();
  EXPECT_FALSE(Rect::between({0, 0}, {800, 480}).contains(clip("called").position()));
}

TEST_F(Game9Test, TheStartPageLeavesTheSoundSwitchesAlone) {
  playtest::enterGame(*this);
  game().bg_mut = game().ef_mut = true;
  game().gotoAndStop("playpage");
  EXPECT_TRUE(game().bg_mut);
  EXPECT_TRUE(game().ef_mut);
}

TEST_F(Game9Test, TheKeyClipStartedByItselfIsNotStartedAgain) {
  resumeWith(R"({"lastFrame": 36, "array": [], "eye_taken": true, "eye_hit": true})");
  int last = clip("view.chair").frame();
  for (int moment = 0; moment < 20; ++moment) {
    wait(30ms);
    const int now = clip("view.chair").frame();
    EXPECT_GE(now, last) << "the delayed start found it running, and left it";
    last = now;
  }
  settle();
  EXPECT_TRUE(flag("cc"));
  EXPECT_EQ(clip("view.chair").frame(), 13);
}

TEST_F(Game9Test, StrikesMadeShowOnTheirReturnAndTheNextDropPlaysTheNext) {
  resumeWith(
      R"({"lastFrame": 26, "array": [9], "hammer_taken": true, "hammer1_hit": true,
          "hammer2_hit": true})");
  EXPECT_EQ(clip("view.door.d1").frame(), 40);
  EXPECT_EQ(clip("view.door.d3").frame(), 1);
  drop(Item::Hammer, "view.door");
  waitForInput();
  settle();
  EXPECT_TRUE(flag("hammer3_hit"));
  EXPECT_FALSE(flag("hammer4_hit"));
  EXPECT_TRUE(holds(Item::Hammer));
}

TEST_F(Game9Test, TheDogGivenItsBoneStaysAsideWhenTheYardIsShownAgain) {
  playThrough("bone_hit");
  waitForInput();
  settle();
  const int yard = game().frame();
  const int aside = clip("view.dd.dog").frame();
  resumeWith(R"({"lastFrame": )" + std::to_string(yard) +
             R"(, "array": [], "key_taken": true, "key_hit": true, "key1_hit": true,
                 "bone_taken": true, "bone_hit": true})");
  EXPECT_EQ(clip("view.dd.dog").frame(), aside);
  EXPECT_TRUE(canTap("Right_btn")) << "the way on stays open";
}

/// Where on the dog the bone is let go, as parts of the dog's box from its top left corner: its
/// head, the tips of its ears, its back, its tail, its forefeet and its hind feet.
class DogTakesTheBoneTest : public Game9Test, public testing::WithParamInterface<Point> {};

TEST_P(DogTakesTheBoneTest, AnywhereOnTheDog) {
  resumeWith(R"({"lastFrame": 4, "array": [12], "key_taken": true, "key_hit": true,
                 "key1_hit": true, "bone_taken": true})");
  const Rect dog = clip("view.dd.dog").stageBounds();
  const Point at{dog.x + GetParam().x * dog.width, dog.y + GetParam().y * dog.height};
  press(bringIntoView(Item::Bone));
  slideTo(at, 300ms);
  release();
  wait(100ms);
  EXPECT_TRUE(flag("bone_hit")) << "let go at " << at.x << ", " << at.y;
}

INSTANTIATE_TEST_SUITE_P(Parts, DogTakesTheBoneTest,
                         testing::Values(Point{.85, .2}, Point{.7, 0}, Point{.45, .4}, Point{0, .3},
                                         Point{.75, 1}, Point{.2, 1}));

/// A player who picks up everything as soon as it can be had, and uses nothing before it must.
/// Four are then held at once, at several moments: no order of play holds more, for each item can
/// only be had once something else is used up. Every one of them stays in reach on the bar, also
/// under an item's close-up.
TEST_F(Game9Test, EverythingThatCanBeHeldAtOnceIsWithinReach) {
  play("done sstick_taken\n at main\n tap view.sstick");
  play("done wheel1 wheel2 wheel3\n at main\n tap view.wheel_1 view.wheel_2 view.wheel_3");
  play("done hammer_taken\n at f21\n tap view.hammer");
  play("done click1\n at f6\n tap view.clue.click1");
  play(
      "done puzzle\n at f7 fresh\n in view.board\n lock\n"
      " tap m10 m9 m8 m4 m1 m5 m6 m7 m3 m2 m6 m9 m10 m7 m3 m2 m6 m9 m10 m7");
  play("done bone_taken\n at f7\n tap view.board.bone");
  expectHeldWithinReach({Item::Sstick, Item::Wheel, Item::Hammer, Item::Bone});

  playThrough("key_taken");
  expectHeldWithinReach({Item::Sstick, Item::Hammer, Item::Bone, Item::Key});

  playThrough("bone_hit");
  play("done click4\n at f28\n tap view.cover.click1");
  play("done skull2\n at f28\n tap view.cover.skull_2");
  playThrough("num74");
  playThrough("cloves_taken");
  expectHeldWithinReach({Item::Hammer, Item::Skull, Item::Sheet, Item::Cloves});
  tap(bringIntoView(Item::Sheet));
  ASSERT_TRUE(Rect::between({0, 0}, {800, 480}).contains(clip("panel").position()))
      << "the sheet is seen from near by";
  expectAllWithinReach();
  tap(bringIntoView(Item::Sheet));

  playThrough("pot_taken");
  expectHeldWithinReach({Item::Hammer, Item::Skull, Item::Cloves, Item::Pot});

  playThrough("key3_taken");
  expectHeldWithinReach({Item::Hammer, Item::Skull, Item::Thread, Item::Key3});
  std::size_t mostHeld = 0;
  hooks.moment = [&] {
    if (inPlay()) mostHeld = std::max(mostHeld, game().record().array.size());
  };
  playToEnd();
  EXPECT_EQ(mostHeld, 4U);
}

}  // namespace
}  // namespace nightlatch
