// A toy game whose items are dragged: its table of drops, and locks and puzzles of the shared
// kinds.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "escape_frame/drag_to_use.h"
#include "escape_frame/kinds.h"
#include "playtest/game_test.h"

namespace nightlatch {
namespace {

// These numbers are also the ones in a save's "array" and in slot names: the lens, 6, sits in md6.
constexpr int kIcon = 1;
constexpr int kHammer = 2;
constexpr int kButton = 5;
constexpr int kLens = 6;
constexpr int kItems = 7;

// The names declared here are the keys of the JSON saves the tests write, so renaming a flag means
// changing those saves too.
struct DragToyVars : GameRecord {
  DragToyVars() : GameRecord(kItems) {}

  SAVED_COUNT(IconCount, 2);
  SAVED_FLAGS(icon1_hitted, icon2_hitted, button_hitted, lens_hitted, lens_retired);
  SAVED_FLAGS(slide_clue, slide_solved, lamps_solved);
  SAVED_FLAGS(strike1, strike2, strike3, strike4, door_struck);
  SAVED_FLAGS_AS_NUMBERS(piece1);
};

// Its constructor declares how items behave in the bar and hands acceptDrops one row per drop: the
// item, the target clip, the frame the target must rest on, the flag to set and what plays. The
// targets in the table need no code in furnishMain, except dor6, which has to reset itself.
class DragToy : public DragToUse {
 public:
  explicit DragToy(GameHost host)
      : DragToUse(std::move(host),
                  {.library = NIGHTLATCH_TOY_DIR,
                   .store = "DragToy",
                   .total = kItems,
                   .bar = {.axis = Axis::Down},
                   .flight = PickUpFlight::intoTheCorner()},
                  std::make_unique<DragToyVars>()) {
    navigation().addRooms({{"main", by(&DragToy::furnishMain)}});
    bar().declare(CountedItem{kIcon, vars.IconCount});
    // Nothing in this game sets lens_retired, so the lens is never used up and comes back after
    // each drop.
    bar().declare(MultiUseItem{.item = kLens, .uses = {vars.lens_retired}, .returnsAtFrame = 7});
    // Four flags, one per strike, let the hammer come back three times; the fourth use keeps it.
    bar().declare(MultiUseItem{.item = kHammer,
                               .uses = {vars.strike1, vars.strike2, vars.strike3, vars.strike4},
                               .returnsAtFrame = 4});
    // A drop plays the first of these clips whose flag is not set yet, from frame 2 to 5. The last
    // strike also opens the door, which ends on frame 3.
    const Drop::Strikes fourStrikes{.clips = {{"d1", vars.strike1},
                                              {"d2", vars.strike2},
                                              {"d3", vars.strike3},
                                              {"d4", vars.strike4}},
                                    .strike = {2, 4, 5},
                                    .opening = {2, 3, 3}};
    // clang-format off
    acceptDrops({
      // item   where   target   on    sets               then            needs               also, hit, playing
      {kIcon,   "main", "dor1",  1,    vars.icon1_hitted, Plays{2, 4, 5}, {},                 {}, "ss"},
      {kIcon,   "main", "dor1",  "a2", vars.icon2_hitted, Plays{6, 9, 10}, {vars.icon1_hitted}, {}, "ss"},
      {kButton, "main", "dor12", 1,    vars.button_hitted, Plays{2, 3, 4}, {},                {}, "ss", "s1"},
      {.item = kLens, .where = "main", .target = "dor6", .restingOn = 1, .sets = vars.lens_hitted,
       .then = Plays{2, 6, 8}, .hit = "ss", .repeats = true},
      {.item = kHammer, .where = "main", .target = "dor9", .restingOn = 1,
       .sets = vars.door_struck, .then = fourStrikes, .hit = "ss"},
    });
    // clang-format on
  }

 private:
  void furnishMain(Clip& view) {
    // Frame 4 of a tile is the hole.
    furnish(view["stepping"], SlidingPuzzle{.board = {.tiles = {{1, {2}}, {4, {1, 3}}, {2, {}}},
                                                      .goal = {4, 1, 2},
                                                      .opening = {.needs = {vars.slide_clue},
                                                                  .solved = vars.slide_solved,
                                                                  .plays = jumpTo(4)}},
                                            .holeFrame = 4,
                                            .oneTap = true,
                                            .gameWaits = true});
    // The first and last lamps may be either way.
    furnish(view["lamps"], DialLock{.answer = Answer::eachAmong({{1, 2}, {2}, {1, 2}}),
                                    .opening = {.solved = vars.lamps_solved, .plays = jumpTo(2)}});

    // The lens's target furnishes itself: it plays, and is ready again.
    Clip& lensTarget = view["dor6"];
    // Frame 8 sends the clip back to 1, the frame its row asks it to rest on, so a second drop can
    // land.
    script(lensTarget, {2, 6, 8});
    lensTarget.onFrame(8, [&lensTarget] { lensTarget.gotoAndStop(1); });
  }

  // Bound after the base has taken the record and before the constructor body runs, which is why
  // the body may use vars.
  DragToyVars& vars = recordAs<DragToyVars>();
};

// The bases are built in order, BakedArt before Player, whose constructor is handed assets.
class DropsTest : public testing::Test, public playtest::BakedArt, public playtest::Player {
 public:
  DropsTest()
      : Player(assets, 1,
               {nullptr, [](GameHost host) { return std::make_unique<DragToy>(host); }}) {}

  void resumeWith(const std::string& save) {
    // The save has to be on disk before restart, as the new game starts from it. Frame 4 in
    // lastFrame is the room "main".
    session().disk.files["DragToy.json"] = save;
    restart();
    enterGame(*this);
  }
  std::string countShown() { return game().bar().slot(kIcon)["gtxt"].text(); }
};

// The count goes from 2 to 1 on the press, and back to 2 after the miss. The first hit leaves dor1
// on frame 5 and a count of 1; the second row needs icon1_hitted and takes the last piece, on to
// frame 10.
TEST_F(DropsTest, ADraggedPieceLeavesItsSlotWhilePiecesRemainAndAMissGivesItBack) {
  resumeWith(R"({"lastFrame": 4, "array": [1], "IconCount": 2})");
  const std::string slot = bringIntoView(kIcon);
  press(slot);
  EXPECT_TRUE(clip(slot).visible()) << "one piece is left";
  EXPECT_EQ(number("IconCount"), 1);
  slideTo({700, 40}, 300ms);
  release();
  EXPECT_EQ(number("IconCount"), 2) << "a miss gives the piece back";

  drop(kIcon, "view.dor1.ss");
  settle();
  EXPECT_TRUE(flag("icon1_hitted"));
  EXPECT_TRUE(holds(kIcon));
  EXPECT_EQ(countShown(), "1");
  EXPECT_EQ(clip("view.dor1").frame(), 5);

  drop(kIcon, "view.dor1.ss");
  settle();
  EXPECT_TRUE(flag("icon2_hitted")) << "the second stage takes the second piece";
  EXPECT_FALSE(holds(kIcon));
  EXPECT_EQ(clip("view.dor1").frame(), 10);
}

TEST_F(DropsTest, ARowMayTouchOneChildAndPlayAnother) {
  resumeWith(R"({"lastFrame": 4, "array": [5]})");
  // The item is let go over the child ss, while the play runs in its sibling s1.
  drop(kButton, "view.dor12.ss");
  settle();
  EXPECT_TRUE(flag("button_hitted"));
  EXPECT_EQ(clip("view.dor12.s1").frame(), 4);
  EXPECT_FALSE(holds(kButton));

  resumeWith(R"({"lastFrame": 4, "array": [], "button_hitted": true})");
  EXPECT_EQ(clip("view.dor12.s1").frame(), 4) << "it is rebuilt from its flag";
}

TEST_F(DropsTest, AnItemThatRepeatsComesBackWhenItsPlaceIsReadyAgain) {
  resumeWith(R"({"lastFrame": 4, "array": [6, 5]})");
  // The second round finds lens_hitted already set; the row's repeats is what lets the drop
  // through.
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    drop(kLens, "view.dor6.ss");
    EXPECT_TRUE(flag("lens_hitted"));
    EXPECT_FALSE(clip("pannals.window.content.md6").visible()) << "it is in use";
    waitForInput();
    settle();
    EXPECT_EQ(clip("view.dor6").frame(), 1);
    EXPECT_TRUE(clip("pannals.window.content.md6").visible());
    EXPECT_TRUE(holds(kLens));
  }
}

}  // namespace
}  // namespace nightlatch

namespace nightlatch {
namespace {

TEST_F(DropsTest, ASlidingTileMovesAtOneTapWhileTheGameWaits) {
  resumeWith(R"({"lastFrame": 4, "slide_clue": true})");
  // Tile 2 shows frame 4, the hole. Tile 3 lists no neighbours, so its tap does nothing; tile 1
  // lists tile 2, and their exchange turns 1, 4, 2 into the goal 4, 1, 2.
  tap("view.stepping.m3");
  EXPECT_FALSE(inputLocked()) << "no hole beside it";
  tap("view.stepping.m1");
  EXPECT_TRUE(inputLocked()) << "the whole game waits for the move";
  waitForInput();
  settle();
  EXPECT_TRUE(flag("slide_solved"));
}

TEST_F(DropsTest, EachDropPlaysTheNextStrikeAndTheItemComesBackUntilTheLast) {
  resumeWith(R"({"lastFrame": 4, "array": [2], "strike1": true})");
  EXPECT_EQ(clip("view.dor9.d1").frame(), 5) << "a strike made shows as made";
  EXPECT_EQ(clip("view.dor9.d2").frame(), 1);
  // Strike 1 comes from the save, so these drops play d2 to d4. Each strike flag is set on the
  // way, but door_struck at the last drop itself, so a game killed in mid-strike resumes with the
  // door open.
  for (int strike = 2; strike <= 4; ++strike) {
    SCOPED_TRACE(strike);
    const std::string clipName = numbered("view.dor9.d", strike);
    drop(kHammer, "view.dor9.ss");
    EXPECT_TRUE(inputLocked()) << "no second drop while it strikes";
    EXPECT_GE(clip(clipName).frame(), 2);
    EXPECT_FALSE(flag(numbered("strike", strike))) << "it counts only at its callback frame";
    EXPECT_EQ(flag("door_struck"), strike == 4) << "the last drop marks the door at once";
    waitForInput();
    settle();
    EXPECT_TRUE(flag(numbered("strike", strike)));
    EXPECT_EQ(holds(kHammer), strike < 4);
    if (strike < 4) {
      EXPECT_EQ(clip(clipName).frame(), 5);
      EXPECT_TRUE(clip("pannals.window.content.md2").visible());
    }
  }
  EXPECT_EQ(clip("view.dor9").frame(), 3) << "the door gave way";

  resumeWith(R"({"lastFrame": 4, "array": [2], "door_struck": true, "strike1": true})");
  EXPECT_EQ(clip("view.dor9").frame(), 3) << "a fourth strike cut short leaves the door open";
}

TEST_F(DropsTest, AFlagMayBeSavedAsANumber) {
  resumeWith(R"({"lastFrame": 4, "piece1": 1})");
  EXPECT_EQ(number("piece1"), 1);
  // Going to the background writes the save that the next line reads.
  background();
  const Json saved = Json::parse(session().disk.files.at("DragToy.json"));
  EXPECT_EQ(saved.at("piece1"), Json(1)) << "written as a number, not as true";
  resumeWith(R"({"lastFrame": 4, "piece1": 0})");
  EXPECT_EQ(number("piece1"), 0);
}

TEST_F(DropsTest, EachDialMayShowOneOfItsOwnValues) {
  // The first pair spells out its type and the bare braces after it take theirs from it. Lamps
  // start on 1 and a tap turns one to 2, so tapping only lamp 3, or 1 and 3, leaves lamp 2 dark
  // and fails.
  for (const auto& [taps, opens] :
       {std::pair{std::vector<int>{2}, true}, {{1, 2}, true}, {{3}, false}, {{1, 3}, false}}) {
    resumeWith(R"({"lastFrame": 4})");
    for (const int lamp : taps) tap(numbered("view.lamps.d", lamp));
    EXPECT_EQ(flag("lamps_solved"), opens) << testing::PrintToString(taps);
  }
}

}  // namespace
}  // namespace nightlatch
