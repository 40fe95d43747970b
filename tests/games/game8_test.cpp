#include "games/Game8/MyVar8.h"
#include "games/game_fixture.h"
#include "playtest/reach.h"

namespace nightlatch {
namespace {

using game8::Item;

class Game8Test : public GameFixture<8> {
 protected:
  /// A save made now, as a kill would find it, changed by `changes`, and resumed.
  void resumeChanged(const Json& changes) {
    background();
    Json save = saved();
    save.merge_patch(changes);
    ASSERT_EQ(returnWith(save), playtest::Entry::Continued);
  }
  std::string countShown() { return game().bar().slot(Item::Icon)["gtxt"].text(); }
};

TEST_F(Game8Test, StoreHasItsKeys) {
  playThrough("bone1_taken");
  const Words keys = savedKeys();
  EXPECT_EQ(saveFile(), "tarnwick.json");
  EXPECT_EQ(keys.size(), 102U);
  for (const char* key : {"clueArr", "backArray", "sizingMc", "puzzlearry", "objectTaken", "sub",
                          "mm", "IconCount", "skull_taken", "magi_hitted", "BirdColor_saw"}) {
    EXPECT_THAT(keys, testing::Contains(key));
  }
}

// The hammer breaks the urn, and the casket comes out of it only as the pieces fly: a save in
// between once kept the flag and lost the casket. The same goes for the paper and its taper.
TEST_F(Game8Test, ASaveWhileTheUrnBreaksKeepsTheCasket) {
  playUpTo("hammer_hitted");
  drop(Item::Hammer, "view.dor15.ss");
  wait(200ms);
  ASSERT_TRUE(flag("hammer_hitted"));
  ASSERT_FALSE(holds(Item::Casket)) << "the urn has not given it yet";
  background();
  ASSERT_EQ(killAndReturn(), playtest::Entry::Continued);
  EXPECT_TRUE(holds(Item::Casket));

  resumeChanged({{"paper_hitted", true}, {"paper1_taken", true}, {"fire_hitted", false}});
  EXPECT_TRUE(holds(Item::Fire));
  resumeChanged({{"spring_taken", true}});
  EXPECT_FALSE(holds(Item::Casket)) << "the spring was the casket's last";
}

TEST_F(Game8Test, ASaveDuringADragOfTheIconKeepsBothPieces) {
  playUpTo("icon1_hitted");
  ASSERT_EQ(number("IconCount"), 2);
  press(bringIntoView(Item::Icon));
  slideTo({500, 200}, 100ms);
  EXPECT_EQ(countShown(), "1") << "one piece is in the hand";
  background();
  EXPECT_EQ(saved()["IconCount"], 2);

  // A count that disagrees with the pieces taken and placed is mended from them.
  resumeChanged({{"IconCount", 0}, {"icon1_hitted", true}});
  EXPECT_EQ(number("IconCount"), 1);
  EXPECT_TRUE(holds(Item::Icon));
}

TEST_F(Game8Test, ThePlaqueTakesTheLastPieceWithoutGivingItBackAndPlaysWithInputOff) {
  playUpTo("icon2_hitted");
  ASSERT_EQ(number("IconCount"), 1);
  drop(Item::Icon, "view.dor1.ss");
  EXPECT_TRUE(flag("icon2_hitted"));
  EXPECT_EQ(number("IconCount"), 0);
  EXPECT_FALSE(holds(Item::Icon));
  wait(100ms);
  EXPECT_GT(clip("view.dor1").frame(), 10);
  EXPECT_TRUE(inputLocked()) << "the plaque's lock is not undone by the drop's end";
  waitForInput();
  settle();
  EXPECT_EQ(clip("view.dor1").frame(), 30);
}

/// Copies in the rooms only show: nothing in them takes a tap.
bool anyArmed(const Clip& clip) {
  if (clip.armed()) return true;
  return std::ranges::any_of(clip.children(), [](const auto& child) { return anyArmed(*child); });
}

TEST_F(Game8Test, NoCopyInARoomIsArmed) {
  playUpTo("icon1_taken");
  for (const char* room : {"main", "f1", "f2"}) {
    SCOPED_TRACE(room);
    game().gotoAndStop(room);
    int copies = 0;
    for (const auto& child : clip("view").children()) {
      if (!child->name().ends_with("Copy")) continue;
      ++copies;
      EXPECT_FALSE(anyArmed(*child)) << child->name();
    }
    EXPECT_GT(copies, 5);
  }
}

TEST_F(Game8Test, AStoreThatLacksKeysStartsThemAfresh) {
  playtest::enterGame(*this);
  ASSERT_EQ(returnWith({{"lastFrame", 5}, {"array", {30}}, {"bag_taken", true}}),
            playtest::Entry::Continued);
  EXPECT_TRUE(holds(Item::Bag));
  EXPECT_FALSE(flag("open5"));
  EXPECT_FALSE(flag("gameStatus"));
  EXPECT_EQ(number("IconCount"), 0);
  EXPECT_FALSE(game().itemCloseUps().isOpen());
  EXPECT_EQ(clip("panel").x(), 1500);
  EXPECT_EQ(clip("panel").y(), 230);
}

// One hotspot of the front room leads to the clock, and once the strongbox is open, to the
// cupboard that it unlocks instead. A hotspot waits longer than an arrow.
TEST_F(Game8Test, TheCupboardHotspotLeadsByTheStrongbox) {
  playtest::enterGame(*this);
  for (const bool open : {false, true}) {
    SCOPED_TRACE(open);
    ASSERT_EQ(returnWith({{"lastFrame", 5}, {"array", Json::array()}, {"puzzlesolved3", open}}),
              playtest::Entry::Continued);
    press("view.mv13");
    release();
    wait(150ms);
    EXPECT_EQ(game().label(), "f1");
    waitForInput();
    EXPECT_EQ(game().label(), open ? "f27" : "f23");
  }
}

// What has been opened stands open in its room: the cupboard, with its ham until it is taken, and
// the chest once its lid is lifted.
TEST_F(Game8Test, TheFrontRoomShowsItsCupboardAndChestOpen) {
  playtest::enterGame(*this);
  struct Case {
    Json flags;
    const char* clip;
    int frame;
  };
  const std::vector<Case> cases = {
      {{{"puzzlesolved3", true}}, "view.hamLatch", 2},
      {{{"puzzlesolved3", true}, {"open10", true}}, "view.hamLatch", 3},
      {{{"puzzlesolved3", true}, {"open10", true}, {"ham_taken", true}}, "view.hamLatch", 3},
      {{{"hacksaw_hitted", true}, {"hacksaw_taken", true}}, "view.dor14Copy", 83},
      {{{"hacksaw_hitted", true}, {"hacksaw_taken", true}, {"open13", true}}, "view.dor14Copy", 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags.dump());
    Json save = {{"lastFrame", 5}, {"array", Json::array()}};
    save.merge_patch(c.flags);
    ASSERT_EQ(returnWith(save), playtest::Entry::Continued);
    ASSERT_EQ(game().label(), "f1");
    EXPECT_EQ(clip(c.clip).frame(), c.frame);
    if (c.frame == 3) {
      EXPECT_EQ(clip("view.hamLatch.pt1").visible(), !c.flags.contains("ham_taken"));
    }
  }
}

// A finger on the middle of what it sees gets it: no drop area or hotspot lies over it.
TEST_F(Game8Test, TheLeafTheCurtainAndTheButtonTakeATapInTheirMiddle) {
  playUpTo("open2");
  for (const Point point : {Point{430, 240}, {420, 316}, {470, 190}, {380, 270}}) {
    EXPECT_TRUE(playtest::reaches(point, clip("view.leaf.mc"))) << point.x << "," << point.y;
  }
  playUpTo("open12");
  EXPECT_TRUE(playtest::reaches({470, 230}, clip("view.dor6.mc"))) << "the middle of the curtain";
  playThrough("stick1_hitted");
  waitForInput();
  ASSERT_EQ(game().label(), "f18");
  Clip& button = clip("view.tile.pt1");
  EXPECT_TRUE(playtest::reaches(button.stageBounds().centre(), button))
      << "the button, stepped back";
  tap("view.tile.pt1");
  EXPECT_TRUE(isSo("but2_taken has:coin"));
}

// The lens stays up over the etching until it is tapped away, and its place in the bar shows its
// outline only while it is out of the bar.
TEST_F(Game8Test, TheLensStaysUpUntilTappedAndItsPlaceShowsMeanwhile) {
  playUpTo("lens_hitted");
  const Clip& outline = game().bar().content()["lensOut"];
  EXPECT_FALSE(outline.visible());
  drop(Item::Lens, "view.dor6.ss");
  wait(300ms);
  EXPECT_TRUE(outline.visible());
  EXPECT_EQ(outline.position(), game().bar().slot(Item::Lens).position());
  EXPECT_FALSE(game().bar().slot(Item::Lens).visible());

  waitForInput();
  wait(5s);
  EXPECT_EQ(clip("view.dor6").frame(), 36) << "still held";
  EXPECT_FALSE(outline.visible());
  EXPECT_TRUE(game().bar().slot(Item::Lens).visible()) << "back in the bar while it is read";
  tap("view.dor6.shut");
  settle();
  EXPECT_EQ(clip("view.dor6").frame(), 8);
  EXPECT_TRUE(isSo("lens_hitted has:lens"));

  // It is ready for a use again, and a way out while it is held leaves nothing behind.
  drop(Item::Lens, "view.dor6.ss");
  waitForInput();
  press("Down_btn");
  release();
  waitForInput();
  EXPECT_EQ(game().label(), "f2");
  EXPECT_TRUE(game().bar().slot(Item::Lens).visible());
  EXPECT_FALSE(outline.visible());
}

// A place takes the tap, and the drop, wherever it is drawn: here near an edge of each, far from
// the spot that the item goes to.
TEST_F(Game8Test, PlacesTakeWhatLandsAnywhereOnThem) {
  struct Case {
    const char* flag;
    int item;
    Point point;
  };
  const auto dropNearEdges = [this](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.flag);
      playUpTo(c.flag);
      press(bringIntoView(c.item));
      slideTo(c.point, 300ms);
      release();
      EXPECT_TRUE(flag(c.flag));
    }
  };
  dropNearEdges({
      {"key1_hitted", Item::Key, {320, 300}},         // the tin's left end
      {"red_hitted", Item::Red, {410, 170}},          // the knocker's ear
      {"knife_hitted", Item::Knife, {460, 340}},      // the foot of the sack
      {"star_hitted", Item::Star, {320, 320}},        // the music box's left end
      {"feather_hitted", Item::Feather, {560, 170}},  // the rim of the clock's face
      {"hacksaw_hitted", Item::Hacksaw, {640, 330}},  // the chest's right end
  });
  playUpTo("open13");
  for (const Point point : {Point{470, 150}, {470, 195}, {300, 160}, {470, 320}, {620, 330}}) {
    EXPECT_TRUE(playtest::reaches(point, clip("view.dor14.mc"))) << point.x << "," << point.y;
  }
  dropNearEdges({
      {"paper_hitted", Item::Paper, {330, 370}},  // the stove's lower corner
      {"fire_hitted", Item::Fire, {470, 325}},    // the hob's fire door
      {"rod_hitted", Item::Rod, {440, 300}},      // the door's lower boards
  });
}

TEST_F(Game8Test, TheBoardsSealsShowWhichPartsOfItsAnswerAreFound) {
  playUpTo("puzzlesolved2");
  waitUntil([this] { return clip("view.dor12").frame() == 4; }, "the board");
  ASSERT_EQ(game().label(), "f21");
  for (const char* seal : {"view.dor12.seal1", "view.dor12.seal2", "view.dor12.seal3"}) {
    EXPECT_EQ(clip(seal).frame(), 2) << seal << " lights as the board opens";
  }
  struct Case {
    Json changes;
    int leaf, acorns, lens;
  };
  // Each case names all three flags, as each resumes from the save that the last left.
  const std::vector<Case> cases = {
      {{{"blood_hitted", false}, {"bag_hitted", true}, {"lens_hitted", true}}, 1, 2, 2},
      {{{"blood_hitted", true}, {"bag_hitted", false}, {"lens_hitted", false}}, 2, 1, 1},
      {{{"blood_hitted", true}, {"bag_hitted", true}, {"lens_hitted", true}}, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changes.dump());
    resumeChanged(c.changes);
    ASSERT_EQ(game().label(), "f21");
    EXPECT_EQ(clip("view.dor12.seal1").frame(), c.leaf);
    EXPECT_EQ(clip("view.dor12.seal2").frame(), c.acorns);
    EXPECT_EQ(clip("view.dor12.seal3").frame(), c.lens);
  }
}

}  // namespace

}  // namespace nightlatch
