// Forms of the shared kinds, played on a toy game.

#include <gmock/gmock.h>

#include "escape_frame/frame_a.h"
#include "escape_frame/kinds.h"
#include "playtest/game_test.h"

namespace nightlatch {
namespace {

using testing::ElementsAre;

constexpr int kGem = 1;
constexpr int kNewest = 3;
constexpr int kMiddle = 4;
constexpr int kOldest = 2;

struct ToyVars : GameRecord {
  ToyVars() : GameRecord(kGem) {
    declareCloseUpState(1);
    clueArr = {kNewest, kMiddle, kOldest};
    declareCluePages(4);
  }

  SAVED_SPOTS(spots, 1);
  SAVED_FLAGS(gem_taken, tiles_solved, oneTap_solved, stepping_solved);
  /// The gem is cut in its close-up, and set in the room. Its slot shows both.
  SAVED_FLAGS(gem_cut, gem_set);
  SAVED_FLAGS(newest_seen, middle_seen, oldest_seen);
};

class Toy : public FrameA {
 public:
  explicit Toy(GameHost host)
      : FrameA(std::move(host), {.library = NIGHTLATCH_TOY_DIR, .store = "Toy", .total = kGem},
               std::make_unique<ToyVars>()) {
    navigation().addRooms({{"main", by(&Toy::furnishMain)}});
    itemCloseUps().add({{.item = kGem,
                         .frame = 2,
                         .furnish = holding("content", CoverClip{"w1", vars.gem_cut, jumpTo(2)}),
                         .shows = {vars.gem_cut, vars.gem_set}}});
    bar().declare(MultiUseItem{.item = kGem, .uses = {vars.gem_set, vars.gem_cut}});
  }

 private:
  void onFirstView() override {
    furnish((*this)["book"], ClueBook{{{kNewest, vars.newest_seen},
                                       {kMiddle, vars.middle_seen},
                                       {kOldest, vars.oldest_seen}}});
  }

  void furnishMain(Clip& view) {
    using Feedback = ButtonOrderLock::Feedback;
    constexpr Plays kOpens{2, 3, 4};

    // The partners are not mutual: 3 lists 1, but 1 does not list 3.
    furnish(
        view["tiles"],
        TileSwapPuzzle{{.tiles = {{2, {2}}, {1, {1, 3}}, {3, {1}}},
                        .goal = [](const auto& frames) { return std::ranges::is_sorted(frames); },
                        .opening = {{vars.newest_seen}, vars.tiles_solved, kOpens}}});
    furnish(
        view["oneTap"],
        ButtonOrderLock{
            "m", 3, {{1, 2, 3}, {3, 1, 2}}, {{}, vars.oneTap_solved, kOpens}, Feedback::OneTap});
    furnish(view["stepping"],
            ButtonOrderLock{.stem = "m",
                            .count = 3,
                            .answers = {{2, 2, 1}},
                            .opening = {.solved = vars.stepping_solved, .plays = jumpTo(4)},
                            .feedback = Feedback::Glow});

    Clip& button = ViewWrapper{.closeDelay = 200ms}.arm(view);
    CloseUpHub& hub = CloseUpHub::on(
        view["dor"], {.count = 1, .live = vars.spots, .openingDelay = 20ms}, &button);
    furnish(view["setting"], ItemTarget{"", kGem, vars.gem_set, jumpTo(2)});
    furnish(hub.closeUp(1), From{2}, PickUp{kGem, vars.gem_taken, "pt1", [&hub] {
                                              hub.arrSpliceFun(1);
                                              hub.endFun();
                                            }});
  }

  ToyVars& vars = recordAs<ToyVars>();
};

class FormsTest : public testing::Test, public playtest::BakedArt, public playtest::Player {
 public:
  FormsTest()
      : Player(assets, 1, {nullptr, [](GameHost host) { return std::make_unique<Toy>(host); }}) {
    enterGame(*this);
  }

  void killAndReturn() {
    restart();
    enterGame(*this);
  }

  Clip& key(const std::string& row, int number) {
    return clip(numbered("view." + row + ".m", number));
  }
  void tapRow(const std::string& row, std::initializer_list<int> numbers) {
    for (const int number : numbers) tap(numbered("view." + row + ".m", number));
  }
  std::vector<int> frames(const std::string& row) {
    return {key(row, 1).frame(), key(row, 2).frame(), key(row, 3).frame()};
  }
  /// The page that shows after a tap on the pager.
  int turn(const std::string& button) {
    tap("book." + button);
    settle();
    return clip("book.pp").frame();
  }
};

TEST_F(FormsTest, TilesExchangeOnlyWithThePartnersOfTheFirstChosen) {
  tapRow("tiles", {1, 3, 1});
  EXPECT_FALSE(inputLocked());
  EXPECT_TRUE(key("tiles", 1).glow()) << "only an exchange lets a chosen tile go";
  EXPECT_FALSE(key("tiles", 3).glow());

  killAndReturn();
  const Point home = key("tiles", 3).position();
  tapRow("tiles", {3, 1});
  EXPECT_TRUE(inputLocked());
  waitForInput();
  EXPECT_THAT(frames("tiles"), ElementsAre(3, 1, 2));
  EXPECT_EQ(key("tiles", 3).position(), home);
  EXPECT_FALSE(key("tiles", 1).glow() || key("tiles", 3).glow());
}

TEST_F(FormsTest, TilesInOrderOpenOnlyAtAnExchangeAfterTheClue) {
  tapRow("tiles", {1, 2});
  waitForInput();
  ASSERT_THAT(frames("tiles"), ElementsAre(1, 2, 3));
  tap("book.cc");
  turn("w1");
  ASSERT_TRUE(flag("newest_seen"));
  EXPECT_FALSE(flag("tiles_solved"));

  tapRow("tiles", {1, 2, 2, 1});
  waitForInput();
  EXPECT_TRUE(flag("tiles_solved"));
  EXPECT_GE(clip("view.tiles").frame(), 3) << "input stays off into the opening";
}

TEST_F(FormsTest, OneTapButtonsCountOnceAndAnyAnswerOpens) {
  for (const auto& [order, opens] :
       {std::pair{std::array{1, 2, 3}, true}, {{3, 1, 2}, true}, {{3, 2, 1}, false}}) {
    killAndReturn();
    for (const int number : order) {
      tapRow("oneTap", {number});
      EXPECT_EQ(key("oneTap", number).frame(), 2);
      tapOver(numbered("view.oneTap.m", number));
    }
    EXPECT_EQ(flag("oneTap_solved"), opens) << testing::PrintToString(order);
  }
}

TEST_F(FormsTest, SteppingButtonsGlowForAMomentEach) {
  tapRow("stepping", {2, 2});
  EXPECT_THAT(frames("stepping"), ElementsAre(1, 3, 1));
  EXPECT_TRUE(key("stepping", 2).glow());
  wait(200ms);
  EXPECT_FALSE(key("stepping", 2).glow());
  tapRow("stepping", {1});
  EXPECT_TRUE(flag("stepping_solved"));
  wait(300ms);
  EXPECT_FALSE(inputLocked()) << "an opening that only jumps has no frame to unlock on";

  killAndReturn();
  tapRow("stepping", {1, 2, 2, 1});
  EXPECT_FALSE(flag("stepping_solved")) << "a wrong tap is never taken back";
}

TEST_F(FormsTest, APlainWrapperClosesItsHubAfterItsDelay) {
  EXPECT_FALSE(clip("view.Down_btn").visible());
  tap("view.dor.d1");
  background();
  killAndReturn();
  EXPECT_EQ(clip("view.dor.m1").frame(), 2);
  EXPECT_FALSE(clip("Down_btn").visible()) << "the wrapper's own button serves";

  tap("view.Down_btn");
  wait(100ms);
  EXPECT_TRUE(inputLocked());
  EXPECT_EQ(number("TopCount"), 1);
  waitForInput();
  EXPECT_EQ(number("TopCount"), 0);
  EXPECT_EQ(clip("view.dor.m1").frame(), 1);
  EXPECT_FALSE(clip("view.Down_btn").visible());
  EXPECT_TRUE(canTap("view.dor.d1"));
}

TEST_F(FormsTest, APickUpCloseUpRetiresAndClosesWithItsItem) {
  tap("view.dor.d1");
  tap("view.dor.m1.pt1");
  EXPECT_TRUE(inputLocked()) << "closing must not end the flight's lock";
  for (const char* when : {"after the flight", "after a kill"}) {
    SCOPED_TRACE(when);
    waitForInput();
    EXPECT_TRUE(holds(kGem));
    EXPECT_FALSE(flag("HitClip"));
    EXPECT_EQ(clip("view.dor.m1").frame(), 1);
    EXPECT_FALSE(canTap("view.dor.d1") || canTap("view.Down_btn"));
    killAndReturn();
  }
}

TEST_F(FormsTest, ThePagerStopsAtBothEndsAndKeepsItsPlaceUntilTheBookIsShut) {
  tap("book.cc");
  std::vector<int> pages;
  for (const char* button : {"w2", "w2", "w2", "w1", "w1", "w1", "w2"})
    pages.push_back(turn(button));
  EXPECT_THAT(pages, ElementsAre(kMiddle, kOldest, kOldest, kMiddle, kNewest, kNewest, kMiddle));
  EXPECT_FALSE(canTap("book.ftn"));

  tap("book.pp.card.ctn");
  EXPECT_EQ(turn("w2"), kOldest);

  tap("book.pp.card.ctn");
  tap("book.ftn");
  tap("book.cc");
  EXPECT_EQ(turn("w1"), kNewest);
}

TEST_F(FormsTest, ASlotShowsWhatWasDoneToItsItemAtOnce) {
  tap("view.dor.d1");
  tap("view.dor.m1.pt1");
  waitForInput();
  std::vector<std::string> looks;
  const auto look = [&] {
    Clip& slot = game().bar().slot(kGem);
    looks.push_back(std::string(slot["f1"].visible() ? "cut" : "-") + "," +
                    (slot["f2"].visible() ? "set" : "-") + " panel@" +
                    std::to_string(clip("panel").frame()));
  };
  look();
  select(kGem);  // which opens its close-up
  tap("panel.btn");
  tap("view.setting");  // a use in the room, with the close-up shut
  look();
  settle();
  select(kGem);
  tap("panel.content.w1");  // a tap in the close-up, which stays open
  look();
  background();
  killAndReturn();
  look();
  EXPECT_THAT(looks,
              ElementsAre("-,- panel@1", "-,set panel@1", "cut,set panel@2", "cut,set panel@1"));
}

}  // namespace
}  // namespace nightlatch
