// The table of drops, played on a toy game whose items are dragged.

#include <gmock/gmock.h>

#include "escape_frame/drag_to_use.h"
#include "escape_frame/kinds.h"
#include "playtest/game_test.h"

namespace nightlatch {
namespace {

constexpr int kIcon = 1;
constexpr int kButton = 5;
constexpr int kLens = 6;
constexpr int kItems = 7;

struct DragToyVars : GameRecord {
  DragToyVars() : GameRecord(kItems) {}

  SAVED_COUNT(IconCount, 2);
  SAVED_FLAGS(icon1_hitted, icon2_hitted, button_hitted, lens_hitted, lens_retired);
};

class DragToy : public DragToUse {
 public:
  explicit DragToy(GameHost host)
      : DragToUse(std::move(host),
                  {.library = NIGHTLATCH_TOY_DIR,
                   .store = "DragToy",
                   .total = kItems,
                   .bar = {.axis = Axis::Down},
                   .flight = PickUpFlight::intoTheCorner(),
                   .pickUpSaves = false},
                  std::make_unique<DragToyVars>()) {
    navigation().addRooms({{"main", by(&DragToy::furnishMain)}});
    bar().declare(CountedItem{kIcon, vars.IconCount});
    bar().declare(MultiUseItem{.item = kLens, .uses = {vars.lens_retired}, .returnsAtFrame = 7});
    // clang-format off
    acceptDrops({
      // item   where   target   on    sets               then            needs               also, hit, playing
      {kIcon,   "main", "dor1",  1,    vars.icon1_hitted, Plays{2, 4, 5}, {},                 {}, "ss"},
      {kIcon,   "main", "dor1",  "a2", vars.icon2_hitted, Plays{6, 9, 10}, {vars.icon1_hitted}, {}, "ss"},
      {kButton, "main", "dor12", 1,    vars.button_hitted, Plays{2, 3, 4}, {},                {}, "ss", "s1"},
      {.item = kLens, .where = "main", .target = "dor6", .restingOn = 1, .sets = vars.lens_hitted,
       .then = Plays{2, 6, 8}, .hit = "ss", .repeats = true},
    });
    // clang-format on
  }

 private:
  void furnishMain(Clip& view) {
    // The lens's target furnishes itself: it plays, and is ready again.
    Clip& lensTarget = view["dor6"];
    script(lensTarget, {2, 6, 8});
    lensTarget.onFrame(8, [&lensTarget] { lensTarget.gotoAndStop(1); });
  }

  DragToyVars& vars = recordAs<DragToyVars>();
};

class DropsTest : public testing::Test, public playtest::BakedArt, public playtest::Player {
 public:
  DropsTest()
      : Player(assets, 1,
               {nullptr, [](GameHost host) { return std::make_unique<DragToy>(host); }}) {}

  void resumeWith(const std::string& save) {
    session().disk.files["DragToy.json"] = save;
    restart();
    enterGame(*this);
  }
  std::string countShown() { return game().bar().slot(kIcon)["gtxt"].text(); }
};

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
