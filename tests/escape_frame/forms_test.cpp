// Forms of the shared kinds, played on a toy game.

#include <gmock/gmock.h>

#include "escape_frame/kinds.h"
#include "escape_frame/tap_to_use.h"
#include "playtest/game_test.h"

namespace nightlatch {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pair;

constexpr int kGem = 1;
/// The rest are pebbles, which only fill the bar.
constexpr int kItems = 7;
/// Its close-up takes it out of the bar while it shows.
constexpr int kPebble = 2;
/// Its window gives another.
constexpr int kWindowPebble = 3;
/// Lights two wicks, and stays in its place in the bar until both burn.
constexpr int kTaper = 7;
constexpr int kGivenPebble = 4;
/// Its window shares the frame of the first one's.
constexpr int kOtherWindowPebble = 5;
/// It comes in pieces.
constexpr int kCountedPebble = 6;
// Clue pages, named by the frame of book.pp that shows them. The frame order, 2, 3, 4, differs
// from the order in the book, 3, 4, 2, so a pager that merely counted frames would be caught.
constexpr int kNewest = 3;
constexpr int kMiddle = 4;
constexpr int kOldest = 2;

// The SAVED_ members are the keys of Toy.json and survive a kill, while the plain ones start over
// with each new game.
struct ToyVars : GameRecord {
  ToyVars() : GameRecord(kItems) {
    declareCloseUpState(1);
    clueArr = {kNewest, kMiddle, kOldest};
    declareCluePages(4);
  }

  SAVED_SPOTS(spots, 1);
  SAVED_SPOTS(innerSpots, 1);
  SAVED_FLAGS(pebble_cracked, given_taken);
  SAVED_FLAGS(lamps_clue, lamps_solved);
  /// The last place of the counted pebble takes it as a single item.
  SAVED_COUNT(PebbleCount, 2);
  SAVED_FLAGS(pebble_placed, pebble_last);
  bool windows = false;
  bool otherWindow = false;
  /// The close-up of `spot` passes the player on from when this is set.
  SAVED_FLAGS(passed_on);
  // The panel frame of the open item close-up, 2 or 3 here, and 0 while the panel is shut.
  SAVED_COUNT(InerCount, 3);
  SAVED_FLAGS(gem_taken, tiles_solved, oneTap_solved, stepping_solved);
  /// The gem is cut in its close-up, and set in the room. Its slot shows both.
  SAVED_FLAGS(gem_cut, gem_set);
  SAVED_FLAGS(newest_seen, middle_seen, oldest_seen);
  SAVED_FLAGS(wick1_lit, wick2_lit);
  /// The book lies open beside whatever else the player does.
  SAVED_FLAGS(book_aside);
};

// Puts many forms into one room so that the tests can tap them side by side. The constructor
// declares rooms, bar items, close-ups and windows; furnishMain arms the clips of "main", and
// onFirstView the clue book, which belongs to the game's own symbol and not to the view. Progress
// hangs on the flags in ToyVars, from which a resumed game is rebuilt.
class Toy : public TapToUse {
 public:
  Toy(GameHost host, InventoryScroller scroller)
      : TapToUse(std::move(host),
                 {.library = NIGHTLATCH_TOY_DIR,
                  .store = "Toy",
                  .total = kItems,
                  .bar = {.axis = Axis::Down, .scroller = std::move(scroller)},
                  .flight = {.zoom = {.zoomPoint = {450, 217},
                                      .scale = 3,
                                      .growing = 400ms,
                                      .shrinking = 200ms},
                             .endPoint = Point{40, 110},
                             .toEndPoint = 200ms},
                  .hotspotDelay = 300ms},
                 std::make_unique<ToyVars>()) {
    // A way back to where it starts, which no player should be offered.
    navigation().addRooms({{.label = "main",
                            .furnish = by(&Toy::furnishMain),
                            .left = "main",
                            .hotspots = {{"toRoom", "f9"}}},
                           {.label = "f9",
                            .left = "main",
                            .leftNeeds = {vars.lamps_solved},
                            .hotspots = {{"door", "main"}}}});
    // The pebble leaves the bar while its panel is open and returns unless pebble_cracked is set
    // by then. For the gem, the entries of shows match the slot's children in order: gem_cut shows
    // f1 and gem_set shows f2.
    itemCloseUps().add(
        {{.item = kPebble,
          .frame = 2,
          .furnish = holding("shell", CoverClip{"w1", vars.pebble_cracked, jumpTo(2)}),
          .leavesTheBarUntil = &vars.pebble_cracked,
          .closingBringsItIntoView = true},
         {.item = kGem,
          .frame = 3,
          .furnish = holding("content", CoverClip{"w1", vars.gem_cut, jumpTo(2)}),
          .shows = {vars.gem_cut, vars.gem_set}}});
    bar().declare(MultiUseItem{.item = kGem, .uses = {vars.gem_set, vars.gem_cut}});
    bar().declare(MultiUseItem{
        .item = kTaper, .uses = {vars.wick1_lit, vars.wick2_lit}, .onlyDeselects = true});
    itemCloseUps().saveOpenFrameAs(vars.InerCount);
    // placeA takes a piece off the count; placeB, whose flag is named in lastUse, takes the whole
    // item and leaves the count as it is.
    bar().declare(CountedItem{
        .item = kCountedPebble, .count = vars.PebbleCount, .lastUse = {vars.pebble_last}});
    // Both windows use frame f6, so the frame alone cannot tell which is open: each entry has its
    // own furnish, and the second hides the pt1 that the first arms.
    itemWindows().add({{.items = {kWindowPebble},
                        .label = "f6",
                        .furnish =
                            [this](Clip& view) {
                              furnish(view["pt1"], PickUp{.item = kGivenPebble,
                                                          .taken = vars.given_taken,
                                                          .gesture = Gesture::Click});
                            },
                        .opened = vars.windows},
                       {.items = {kOtherWindowPebble},
                        .label = "f6",
                        .furnish = [](Clip& view) { view["pt1"].hide(); },
                        .opened = vars.otherWindow}});
    const Furnish bare = [](Clip&) {};
    // The hotspot opens f7; once passed_on is set, f7 leads straight on to f8, which has no
    // hotspot of its own.
    navigation().addCloseUps("main", {{.label = "f7",
                                       .hotspot = "spot",
                                       .furnish = bare,
                                       .passOn = {.to = "f8", .once = &vars.passed_on}},
                                      {.label = "f8", .furnish = bare}});
  }

 private:
  // Each page has a seen flag, and newest_seen is the clue the tiles wait for. With book_aside
  // set, emptying blocks leaves the item close-ups and the moves usable beside the open book.
  void onFirstView() override {
    ClueBook book{
        {{kNewest, vars.newest_seen}, {kMiddle, vars.middle_seen}, {kOldest, vars.oldest_seen}}};
    if (vars.book_aside) book.blocks = {};
    furnish((*this)["book"], book);
  }

  void furnishMain(Clip& view) {
    using Feedback = ButtonOrderLock::Feedback;
    constexpr Plays kOpens{2, 3, 4};

    // The partners are not mutual: 3 lists 1, but 1 does not list 3.
    furnish(view["tiles"],
            TileSwapPuzzle{{.tiles = {{2, {2}}, {1, {1, 3}}, {3, {1}}},
                            .goal = Answer::passing(
                                [](const auto& frames) { return std::ranges::is_sorted(frames); }),
                            .opening = {{vars.newest_seen}, vars.tiles_solved, kOpens}}});
    // Two orders are right here, 1 2 3 and 3 1 2, and each button takes part once, as a tapped one
    // stays on frame 2.
    furnish(view["oneTap"], ButtonOrderLock{"m",
                                            3,
                                            Answer::anyOf({{1, 2, 3}, {3, 1, 2}}),
                                            {{}, vars.oneTap_solved, kOpens},
                                            Feedback::OneTap});
    furnish(view["stepping"],
            ButtonOrderLock{.stem = "m",
                            .count = 3,
                            .answer = {2, 2, 1},
                            .opening = {.solved = vars.stepping_solved, .plays = jumpTo(4)},
                            .feedback = Feedback::Glow});

    // The wrapper gives back its own close button, which the hub is handed below: it shows while a
    // close-up is open, and a tap on it closes that close-up after closeDelay.
    Clip& button = ViewWrapper{.closeDelay = 200ms}.arm(view);
    CloseUpHub& hub = CloseUpHub::on(
        view["dor"], {.count = 1, .live = vars.spots, .openingDelay = 20ms}, &button);
    // The sides, all three, and the sides again; the clue is wanted for the first.
    furnish(view["lamps"], DialLock{.answer = Answer::inTurn({{2, 1, 2}, {2, 2, 2}, {2, 1, 2}}),
                                    .opening = {.needs = {vars.lamps_clue},
                                                .solved = vars.lamps_solved,
                                                .plays = jumpTo(2)}});
    furnish(view["setting"], ItemTarget{"", kGem, vars.gem_set, jumpTo(2)});
    furnish(view["placeA"], ItemTarget{"", kCountedPebble, vars.pebble_placed, jumpTo(2)});
    furnish(view["placeB"], ItemTarget{"", kCountedPebble, vars.pebble_last, jumpTo(2)});
    // Two targets on one clip: the first use lights wick 1 and goes to frame 2, the next lights
    // wick 2 and goes to frame 3.
    furnish(view["wick"], ItemTarget{"", kTaper, vars.wick1_lit, jumpTo(2)},
            ItemTarget{"", kTaper, vars.wick2_lit, jumpTo(3)});
    // Frame 2 is the open close-up, where pt1 gives the gem and closes the hub for good. OnFrame
    // arms the inner hub when that frame is reached, not while the close-up is still shut. hub is
    // a reference, so the captured &hub means the hub object itself and stays valid after this
    // call returns.
    furnish(hub.closeUp(1), From{2}, OnFrame{2, [this, &hub] { furnishInnerHub(hub.closeUp(1)); }},
            PickUp{kGem, vars.gem_taken, "pt1", hub.closingForGood(1)});
    // doorHub is null until this runs, so a test may read it only once "main" has been furnished.
    doorHub = &hub;
  }

 public:
  /// The hub of the room's one close-up.
  CloseUpHub* doorHub = nullptr;

 private:
  // A hub within a hub, with a wrapper and a button dd of its own, so that it can close without
  // closing the close-up around it. Its hot area is w1 inside the inner m1, where the outer hub
  // opens from d1.
  void furnishInnerHub(Clip& closeUp) {
    Clip& button = ViewWrapper{.button = "dd"}.arm(closeUp);
    CloseUpHub::on(closeUp["inner"],
                   {.count = 1,
                    .live = vars.innerSpots,
                    .openingDelay = 20ms,
                    .placing = InPlaceCloseUps::Placing::Nested,
                    .hotArea = "w1"},
                   &button);
  }

  ToyVars& vars = recordAs<ToyVars>();
};

// The factory reads scroller when a game is made and not when the fixture is built, so a test that
// assigns scroller sees the new kind after the next killAndReturn.
class FormsTest : public testing::Test, public playtest::BakedArt, public playtest::Player {
 public:
  FormsTest()
      : Player(assets, 1,
               {nullptr, [this](GameHost host) { return std::make_unique<Toy>(host, scroller); }}) {
    enterGame(*this);
  }

  /// For the games made from now on.
  InventoryScroller scroller = InventoryScroller::bySteps();

  // A new game is made, so a Clip reference taken before the call has to be looked up again.
  void killAndReturn() {
    restart();
    enterGame(*this);
  }
  /// Progress is saved as it is made, so only a game without a save starts afresh.
  void startAfresh() {
    session().disk.files.erase("Toy.json");
    killAndReturn();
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

TEST_F(FormsTest, AWayThatLeadsStraightBackIsNeitherShownNorFollowed) {
  EXPECT_FALSE(clip("Left_btn").visible());
  // The room's left is "main" itself. Hiding the arrow is not enough: openWaysFrom must leave the
  // way out too.
  for (const Way& way : game().navigation().openWaysFrom("main")) EXPECT_NE(way.to, "main");
}

// Goes through f7 both ways. Without the flag the hotspot stays on f7 and f8 is only foreseen;
// with it, both a game resumed at frame 7 and the hotspot end on f8, and the back button leads to
// "main".
TEST_F(FormsTest, ACloseUpPassesThePlayerOnOnceItsFlagIsSetToOneWithoutAHotspot) {
  tap("view.spot");
  waitForInput();
  EXPECT_EQ(game().label(), "f7");
  EXPECT_TRUE(std::ranges::any_of(game().stage().foreseen(), [this](const Stage::Foreseen& frame) {
    return frame.timeline == &game().symbol() && frame.frame == game().frameNumber("f8");
  })) << "where it will pass the player on is readied ahead";
  tap("Down_btn");
  waitForInput();
  EXPECT_EQ(game().label(), "main");

  session().disk.files["Toy.json"] = R"({"lastFrame": 7, "passed_on": true})";
  killAndReturn();
  EXPECT_EQ(game().label(), "f8") << "a game resumed where it passes on goes on";
  tap("Down_btn");
  waitForInput();
  EXPECT_EQ(game().label(), "main") << "left to the room of the close-up it was passed from";
  EXPECT_TRUE(std::ranges::any_of(game().navigation().openWaysFrom("main"),
                                  [](const Way& way) { return way.to == "f8"; }));
  tap("view.spot");
  waitForInput();
  EXPECT_EQ(game().label(), "f8");
}

TEST_F(FormsTest, TilesExchangeOnlyWithThePartnersOfTheFirstChosen) {
  // The tiles start as 2, 1, 3. Tile 1 has only tile 2 as a partner, so tapping 3 does nothing,
  // and tapping 1 again does not unchoose it.
  tapRow("tiles", {1, 3, 1});
  EXPECT_FALSE(inputLocked());
  EXPECT_TRUE(key("tiles", 1).glow()) << "only an exchange lets a chosen tile go";
  EXPECT_FALSE(key("tiles", 3).glow());

  killAndReturn();
  const Point home = key("tiles", 3).position();
  // Chosen first, tile 3 may go with tile 1: their frames 3 and 2 change places, giving 3, 1, 2.
  // The clips must end where they began, as it is the frames that are exchanged for good.
  tapRow("tiles", {3, 1});
  EXPECT_TRUE(inputLocked());
  waitForInput();
  EXPECT_THAT(frames("tiles"), ElementsAre(3, 1, 2));
  EXPECT_EQ(key("tiles", 3).position(), home);
  EXPECT_FALSE(key("tiles", 1).glow() || key("tiles", 3).glow());
}

TEST_F(FormsTest, TilesInOrderOpenOnlyAtAnExchangeAfterTheClue) {
  // Turns 2, 1, 3 into the goal 1, 2, 3 before the clue has been seen, so nothing opens; seeing
  // the clue afterwards does not open it either.
  tapRow("tiles", {1, 2});
  waitForInput();
  ASSERT_THAT(frames("tiles"), ElementsAre(1, 2, 3));
  tap("book.cc");
  turn("w1");
  ASSERT_TRUE(flag("newest_seen"));
  EXPECT_FALSE(flag("tiles_solved"));

  // Exchanges tiles 1 and 2 away from the goal and back again, since the answer is only looked at
  // when an exchange is made.
  tapRow("tiles", {1, 2, 2, 1});
  waitForInput();
  EXPECT_TRUE(flag("tiles_solved"));
  EXPECT_GE(clip("view.tiles").frame(), 3) << "input stays off into the opening";
}

TEST_F(FormsTest, OneTapButtonsCountOnceAndAnyAnswerOpens) {
  for (const auto& [order, opens] :
       {std::pair{std::array{1, 2, 3}, true}, {{3, 1, 2}, true}, {{3, 2, 1}, false}}) {
    startAfresh();
    for (const int number : order) {
      tapRow("oneTap", {number});
      EXPECT_EQ(key("oneTap", number).frame(), 2);
      tapOver(numbered("view.oneTap.m", number));
    }
    EXPECT_EQ(flag("oneTap_solved"), opens) << testing::PrintToString(order);
  }
}

TEST_F(FormsTest, SteppingButtonsGlowForAMomentEach) {
  // Button 2 goes from frame 1 to 3 in two taps, and the last tap of the answer 2, 2, 1 still
  // counts after the glow has gone.
  tapRow("stepping", {2, 2});
  EXPECT_THAT(frames("stepping"), ElementsAre(1, 3, 1));
  EXPECT_TRUE(key("stepping", 2).glow());
  wait(200ms);
  EXPECT_FALSE(key("stepping", 2).glow());
  tapRow("stepping", {1});
  EXPECT_TRUE(flag("stepping_solved"));
  wait(300ms);
  EXPECT_FALSE(inputLocked()) << "an opening that only jumps has no frame to unlock on";

  startAfresh();
  // The last three taps are the answer, but the wrong first one stays in the list, so the order
  // does not match.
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
  // Half of the 200 ms closeDelay: input is off, but TopCount still counts the close-up as open.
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
  // The same checks run twice, the second time on the game made by killAndReturn at the end of the
  // first round, to show that the closing for good was saved as well.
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

TEST_F(FormsTest, ACloseUpThatHoldsSeveralThingsClosesForGoodWithTheLastOfThem) {
  tap("view.dor.d1");
  // The action must read both flags when it runs and not when it is made, which is why setting
  // comb later changes what took() does.
  bool ring = true;
  bool comb = false;
  const Action took = dynamic_cast<Toy&>(game()).doorHub->closingForGoodOnceAll(1, {ring, comb});
  took();
  EXPECT_EQ(clip("view.dor.m1").frame(), 2) << "the comb is still there";
  comb = true;
  took();
  EXPECT_EQ(clip("view.dor.m1").frame(), 1);
  EXPECT_FALSE(canTap("view.dor.d1") || canTap("view.Down_btn"));
}

TEST_F(FormsTest, ThePagerStopsAtBothEndsAndACardsButtonShutsTheBook) {
  const std::vector<Stage::Foreseen> ofTheView = game().stage().foreseen();
  tap("book.cc");
  std::vector<std::pair<int, int>> foreseenPages;
  for (const Stage::Foreseen& frame : game().stage().foreseen()) {
    if (frame.timeline == &clip("book.pp").symbol()) {
      foreseenPages.emplace_back(frame.frame, frame.distance);
    }
  }
  // On opening, the book stands at the newest page: w1 can only stay there and w2 goes to the
  // middle one, so those two frames are one tap away.
  EXPECT_THAT(foreseenPages, ElementsAre(Pair(kNewest, 1), Pair(kMiddle, 1)))
      << "what either button shows is readied";
  EXPECT_EQ(game().stage().foreseen().size(), ofTheView.size() + 2) << "beside the view's";
  EXPECT_EQ(game().stage().foreseen().front().timeline, &clip("book.pp").symbol())
      << "and before them, as the book covers the view";
  tap("book.ftn");
  tap("book.cc");
  EXPECT_EQ(game().stage().foreseen().size(), ofTheView.size() + 2) << "once, however often opened";

  std::vector<int> pages;
  // w2 goes towards older pages and w1 towards newer ones. Three taps each way overrun the three
  // pages by one, so the end page comes up twice: 4, 2, 2, then 4, 3, 3.
  for (const char* button : {"w2", "w2", "w2", "w1", "w1", "w1", "w2"})
    pages.push_back(turn(button));
  EXPECT_THAT(pages, ElementsAre(kMiddle, kOldest, kOldest, kMiddle, kNewest, kNewest, kMiddle));
  EXPECT_FALSE(canTap("book.ftn"));

  tap("book.pp.card.ctn");
  EXPECT_EQ(clip("book").frame(), 1) << "the card's close button shuts the book";
  EXPECT_EQ(game().overlays().top(), nullptr);
  tap("book.cc");
  EXPECT_EQ(turn("w1"), kNewest) << "from the start again";
  tap(game().overlays().top()->closer);
  EXPECT_EQ(clip("book").frame(), 1);
}

TEST_F(FormsTest, ABookWithoutPagesNeitherShowsNorStaysOpen) {
  // removingCluePage gives back an action, hence the second pair of brackets. The last page goes
  // while the book is open, which must shut the book and hide its button cc.
  removingCluePage(game(), kNewest)();
  removingCluePage(game(), kMiddle)();
  tap("book.cc");
  removingCluePage(game(), kOldest)();  // as a lock beside the open book opens
  EXPECT_EQ(clip("book").frame(), 1);
  EXPECT_EQ(game().overlays().top(), nullptr);
  EXPECT_FALSE(clip("book.cc").visible());
  background();
  killAndReturn();
  EXPECT_FALSE(clip("book.cc").visible()) << "nor in a resumed game";
  addCluePage(game(), kMiddle);
  EXPECT_TRUE(canTap("book.cc")) << "back with the next page found";
}

TEST_F(FormsTest, ASlotShowsWhatWasDoneToItsItemAtOnce) {
  tap("view.dor.d1");
  tap("view.dor.m1.pt1");
  waitForInput();
  std::vector<std::string> looks;
  // A look joins the slot's two marks and the panel frame, so one string tells both what the slot
  // shows and whether the panel was open at that moment.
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
              ElementsAre("-,- panel@1", "-,set panel@1", "cut,set panel@3", "cut,set panel@3"));
}

}  // namespace
}  // namespace nightlatch

namespace nightlatch {
namespace {

/// Either kind of scroller, with the toy's five places a page.
struct ScrollerKind {
  InventoryScroller scroller;
  std::string onwards;
  std::string back;
};

// 347 is one page: five places of 69.4 each, the spacing the layout check below expects.
const ScrollerKind kScrollers[] = {{InventoryScroller::bySteps(), "Up_Arr", "Down_Arr"},
                                   {InventoryScroller::byPages(3, 347), "mov_up1", "mov_dwn"}};

TEST_F(FormsTest, EitherScrollerStepsOnlyAsFarAsTheItemsHeld) {
  const auto content = [this] { return clip("pannals.window.content").y(); };
  for (const ScrollerKind& kind : kScrollers) {
    SCOPED_TRACE(kind.onwards);
    scroller = kind.scroller;
    std::vector<double> stops;
    std::vector<bool> locked;
    const auto move = [&](const std::string& button) {
      press("pannals." + button);
      release();
      // Read before waiting: whether input is off right after the release tells a real move from a
      // button that did nothing.
      locked.push_back(inputLocked());
      waitForInput();
      stops.push_back(content());
    };
    const auto tryBoth = [&] {
      stops.clear();
      locked.clear();
      for (const std::string& button :
           {kind.back, kind.onwards, kind.onwards, kind.back, kind.back})
        move(button);
    };

    session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [2, 3, 4, 5, 6]})";
    killAndReturn();
    tryBoth();
    EXPECT_THAT(stops, ElementsAre(0, 0, 0, 0, 0)) << "a bar that shows all it holds stays";
    EXPECT_THAT(locked, ElementsAre(false, false, false, false, false));

    // Seven items need a second page. The five taps are back, onwards, onwards, back, back; only
    // the second and the fourth can move, to -347 and to 0.
    session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [2, 3, 4, 5, 6, 7, 1]})";
    killAndReturn();
    EXPECT_DOUBLE_EQ(clip("pannals.window.content.md1").y(), 6 * 69.4) << "laid out down the bar";
    tryBoth();
    EXPECT_THAT(stops, ElementsAre(0, -347, -347, 0, 0)) << "no empty page at either end";
    EXPECT_THAT(locked, ElementsAre(false, true, false, true, false));

    killAndReturn();
    // A new game starts at the top, where the gem, seventh in the list, lies below the five places
    // shown; bringIntoView has to scroll to it.
    ASSERT_FALSE(canTap("pannals.window.content.md1"));
    EXPECT_EQ(bringIntoView(1), "pannals.window.content.md1");
    EXPECT_EQ(content(), -347);
    EXPECT_TRUE(canTap("pannals.window.content.md1"));
  }
}

TEST_F(FormsTest, TheWayBackMovesAtTheClick) {
  session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [2, 3, 4, 5, 6, 7, 1]})";
  killAndReturn();
  tap("pannals.Up_Arr");
  waitForInput();
  press("pannals.Down_Arr");
  EXPECT_FALSE(inputLocked());
  release();
  EXPECT_TRUE(inputLocked());
}

// Each part gets the bar to its second page and then changes what it holds. The bar must end at 0
// whether an item came in or went out.
TEST_F(FormsTest, ABarScrolledAwayComesBackToWhatItHolds) {
  const auto content = [this] { return clip("pannals.window.content").y(); };
  for (const ScrollerKind& kind : kScrollers) {
    SCOPED_TRACE(kind.onwards);
    scroller = kind.scroller;

    // A new item lands where it is seen.
    session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [2, 3, 4, 5, 6, 7]})";
    killAndReturn();
    tap("pannals." + kind.onwards);
    waitForInput();
    ASSERT_EQ(content(), -347);
    // The gem is picked up with the second page showing, and its slot ends among the first five.
    tap("view.dor.d1");
    tap("view.dor.m1.pt1");
    waitForInput();
    EXPECT_EQ(content(), 0);
    EXPECT_TRUE(canTap("pannals.window.content.md1"));

    // One handed over without a flight.
    session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [2, 3, 5, 6, 7, 1]})";
    killAndReturn();
    tap("pannals." + kind.onwards);
    waitForInput();
    game().bar().handOver(kGivenPebble);
    EXPECT_EQ(content(), 0);
    EXPECT_TRUE(canTap("pannals.window.content.md4"));

    // The last item of a page is used up there.
    session().disk.files["Toy.json"] =
        R"({"lastFrame": 4, "array": [2, 3, 4, 5, 7, 6], "PebbleCount": 1})";
    killAndReturn();
    // The counted pebble is sixth, alone on the second page; with its last piece used, five items
    // are left and fit on the first.
    use(kCountedPebble, "view.placeA");
    EXPECT_FALSE(holds(kCountedPebble));
    EXPECT_EQ(content(), 0) << "steps back to the items left";

    // An item back from its close-up.
    session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [3, 4, 5, 6, 7, 1, 2]})";
    killAndReturn();
    // Taking the pebble out leaves six items, so the second page still has one and the bar stays
    // at -347. Shutting the panel puts the pebble back at the head and brings it into view.
    tap(bringIntoView(kPebble));
    ASSERT_EQ(content(), -347);
    tap("panel.btn");
    EXPECT_EQ(game().record().array.front(), kPebble);
    EXPECT_EQ(content(), 0);
    EXPECT_TRUE(canTap("pannals.window.content.md2"));
  }
}

TEST_F(FormsTest, AnItemIsOutOfTheBarWhileItsCloseUpShowsUntilItIsUsedUp) {
  // The pebble starts between 3 and 4 but returns in front of them, not to its old place, so the
  // order in the array matters here.
  session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [3, 2, 4]})";
  killAndReturn();
  tap(bringIntoView(kPebble));
  EXPECT_EQ(clip("panel").frame(), 2);
  EXPECT_THAT(game().record().array, ElementsAre(3, 4));
  EXPECT_EQ(number("InerCount"), 2);

  background();
  killAndReturn();
  EXPECT_EQ(clip("panel").frame(), 2) << "a resumed game shows it again";
  EXPECT_THAT(game().record().array, ElementsAre(3, 4));
  tap("panel.btn");
  EXPECT_THAT(game().record().array, ElementsAre(kPebble, 3, 4)) << "back at the head";
  EXPECT_EQ(clip("pannals.window.content.md2").position(),
            clip("pannals.window.content.nn0").position());
  EXPECT_EQ(number("InerCount"), 0);

  tap(bringIntoView(kPebble));
  // Sets pebble_cracked, the flag of leavesTheBarUntil; shutting the panel then no longer brings
  // the item back.
  tap("panel.shell.w1");
  tap("panel.btn");
  EXPECT_THAT(game().record().array, ElementsAre(3, 4)) << "used up, it stays out";
}

// A resumed game must restore the order of the overlays as well as both close-ups. The top one
// says which closer comes next, so the panel has to lie above the hub's close-up, which was opened
// first.
TEST_F(FormsTest, AnItemCloseUpStaysOverTheCloseUpOfTheViewWhenBothReopen) {
  session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [3, 2, 4]})";
  killAndReturn();
  tap("view.dor.d1");
  waitForInput();
  tap(bringIntoView(kPebble));
  background();
  killAndReturn();
  waitForInput();
  EXPECT_EQ(clip("view.dor.m1").frame(), 2);
  EXPECT_EQ(clip("panel").frame(), 2);
  ASSERT_NE(game().overlays().top(), nullptr);
  EXPECT_EQ(game().overlays().top()->closer, "panel.btn") << "the panel lies over the view";

  tap("panel.btn");
  ASSERT_NE(game().overlays().top(), nullptr);
  EXPECT_EQ(game().overlays().top()->kind, Overlay::Kind::CloseUp);
  tap(game().overlays().top()->closer);
  waitForInput();
  EXPECT_EQ(game().overlays().top(), nullptr);
}

// While the window is open the label is f6, but lastFrame keeps 4, the room's frame, which is also
// where Close_btn leads.
TEST_F(FormsTest, AnItemWindowIsAFrameOfItsOwnThatLeadsBackWhereItWasOpened) {
  session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [3, 2]})";
  killAndReturn();
  EXPECT_TRUE(std::ranges::any_of(game().stage().foreseen(), [this](const Stage::Foreseen& frame) {
    return frame.frame == game().frameNumber("f6") && frame.distance == 1;
  })) << "the window of an item held is a tap away";
  tap(bringIntoView(kWindowPebble));
  EXPECT_EQ(game().label(), "f6");
  EXPECT_EQ(number("lastFrame"), 4) << "a resumed game never opens on a window";
  EXPECT_TRUE(canTap("Close_btn"));
  EXPECT_FALSE(clip("Right_btn").visible());
  EXPECT_EQ(game().overlays().top()->kind, Overlay::Kind::ItemWindow);
  ASSERT_EQ(game().stage().foreseen().size(), 1u);
  EXPECT_EQ(game().stage().foreseen()[0].frame, 4) << "the way back is readied";

  press("view.pt1");
  EXPECT_FALSE(flag("given_taken")) << "this one gives on a click";
  release();
  waitForInput();
  EXPECT_TRUE(holds(kGivenPebble));

  tap(bringIntoView(kPebble));
  EXPECT_EQ(clip("panel").frame(), 1) << "nothing else opens over a window";
  EXPECT_TRUE(game().bar().selected(kPebble));
  tap("Close_btn");
  EXPECT_EQ(game().label(), "main");
  EXPECT_TRUE(game().bar().selected(kPebble)) << "the choice stays";
  EXPECT_EQ(game().overlays().top(), nullptr);
}

TEST_F(FormsTest, WindowsOfOneFrameEachShowAsThemselves) {
  session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [3, 5]})";
  killAndReturn();
  // The second round shows that pt1, hidden for one window, is there again for the other, so the
  // shared frame is furnished anew at each opening.
  for (int round = 0; round < 2; ++round) {
    tap(bringIntoView(kOtherWindowPebble));
    EXPECT_EQ(game().label(), "f6");
    EXPECT_FALSE(clip("view.pt1").visible()) << "furnished as the window of its own slot";
    tap("Close_btn");
    EXPECT_EQ(game().label(), "main");
    tap(bringIntoView(kWindowPebble));
    EXPECT_EQ(game().label(), "f6");
    EXPECT_TRUE(canTap("view.pt1"));
    tap("Close_btn");
    EXPECT_EQ(game().label(), "main");
    EXPECT_EQ(game().overlays().top(), nullptr);
  }
}

TEST_F(FormsTest, APickUpFliesOnToTheEndPointInItsOwnTime) {
  session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [3]})";
  killAndReturn();
  tap(bringIntoView(kWindowPebble));
  press("view.pt1");
  release();
  // At 650 ms the 600 ms of zoom are over and the flight to the end point is about 50 ms into its
  // 200, so x lies between 40 and the zoom point's 450.
  wait(650ms);  // 400 ms growing and 200 ms shrinking, then on
  EXPECT_TRUE(inputLocked());
  const double x = clip("called").x();
  EXPECT_TRUE(x > 40 && x < 450) << x;
  wait(200ms);
  EXPECT_FALSE(inputLocked()) << "landed 200 ms after the zoom";
  EXPECT_TRUE(holds(kGivenPebble));
}

TEST_F(FormsTest, LampsMustShowTheirPatternsInTurnEachFromADarkRow) {
  // Draws the row as text: a lamp on frame 2 is lit, so the frames 2, 1, 2 read "*.*".
  const auto lit = [this] {
    std::string row;
    for (int lamp = 1; lamp <= 3; ++lamp)
      row += clip(numbered("view.lamps.d", lamp)).frame() == 2 ? '*' : '.';
    return row;
  };
  const auto light = [this](std::initializer_list<int> lamps) {
    for (const int lamp : lamps) tap(numbered("view.lamps.d", lamp));
  };
  light({1, 3});
  wait(300ms);
  EXPECT_EQ(lit(), "*.*") << "without the clue the first pattern is only lamps";

  session().disk.files["Toy.json"] = R"({"lastFrame": 4, "lamps_clue": true})";
  killAndReturn();
  std::vector<std::string> rows;
  // A match locks input and then darkens the row. Round 1 shows the first pattern; round 2 lights
  // the same lamps, which is not the second pattern, and they stay lit; lamp 2 then completes 2,
  // 2, 2; round 4 lights the last pattern from a dark row again.
  for (const auto& lamps : {std::initializer_list<int>{1, 3}, {1, 3}, {2}, {1, 3}}) {
    light(lamps);
    rows.push_back(lit() + (inputLocked() ? " locked" : ""));
    waitForInput();
    settle();
  }
  EXPECT_THAT(rows, ElementsAre("*.* locked", "*.*", "*** locked", "*.* locked"))
      << "the first pattern again is wrong until the second has been shown";
  EXPECT_TRUE(flag("lamps_solved"));
  EXPECT_EQ(clip("view.lamps").frame(), 2);
}

TEST_F(FormsTest, HotspotsLeadFromRoomToRoomAndAnArrowMayWaitForItsFlags) {
  // In f9 the way left needs lamps_solved, but the hotspot door has no condition, so the player
  // can still leave while the arrow is hidden.
  tap("view.toRoom");
  waitForInput();
  ASSERT_EQ(game().label(), "f9");
  EXPECT_FALSE(clip("Left_btn").visible()) << "the lamps are not lit yet";
  tap("view.door");
  waitForInput();
  EXPECT_EQ(game().label(), "main");

  session().disk.files["Toy.json"] = R"({"lastFrame": 9, "lamps_solved": true})";
  killAndReturn();
  ASSERT_EQ(game().label(), "f9");
  EXPECT_TRUE(canTap("Left_btn"));
  tap("Left_btn");
  waitForInput();
  EXPECT_EQ(game().label(), "main");
}

// A hotspot keeps the player waiting longer than an arrow does, with input off meanwhile.
TEST_F(FormsTest, AHotspotLeadsOnAfterItsOwnDelayAndAnArrowAfterTheMoveDelay) {
  // The toy sets hotspotDelay to 300 ms: at 200 the room is still "main", at 350 it is f9.
  tap("view.toRoom");
  wait(200ms);
  EXPECT_EQ(game().label(), "main") << "an arrow would have moved by now";
  EXPECT_TRUE(inputLocked());
  wait(150ms);
  EXPECT_EQ(game().label(), "f9");

  session().disk.files["Toy.json"] = R"({"lastFrame": 9, "lamps_solved": true})";
  killAndReturn();
  tap("Left_btn");
  wait(50ms);
  EXPECT_EQ(game().label(), "main");
}

TEST_F(FormsTest, ACountedItemsLastUseMayTakeItAsASingleItem) {
  session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [6], "PebbleCount": 2})";
  killAndReturn();
  // This use lowers the count from 2 to 1. The next sets pebble_last, the flag in lastUse, so the
  // item goes although the count stays at 1.
  use(kCountedPebble, "view.placeA");
  EXPECT_TRUE(holds(kCountedPebble));
  EXPECT_EQ(number("PebbleCount"), 1);
  use(kCountedPebble, "view.placeB");
  EXPECT_FALSE(holds(kCountedPebble)) << "its last place takes it whatever the count";
  EXPECT_EQ(number("PebbleCount"), 1);
}

// Nested close-ups close from the inside out, each by its own button, and HitClip follows the
// outer one: it stays set when the inner close-up shuts and is cleared only when the outer one
// does.
TEST_F(FormsTest, AHubInsideACloseUpIsClosedByItsOwnButtonFirst) {
  tap("view.dor.d1");
  waitForInput();
  tap("view.dor.m1.inner.m1.w1");
  waitForInput();
  EXPECT_EQ(clip("view.dor.m1.inner.m1").frame(), 2);
  EXPECT_TRUE(canTap("view.dor.m1.dd"));
  EXPECT_FALSE(clip("view.Down_btn").visible()) << "only the newest close-up's button shows";
  EXPECT_EQ(game().overlays().top()->closer, "view.dor.m1.dd");
  tap("book.cc");
  EXPECT_FALSE(game().overlays().isOpen(Overlay::Kind::ClueBook)) << "the book waits";

  tap("view.dor.m1.dd");
  waitForInput();
  EXPECT_EQ(clip("view.dor.m1.inner.m1").frame(), 1);
  EXPECT_EQ(clip("view.dor.m1").frame(), 2) << "the close-up around it stays open";
  EXPECT_TRUE(flag("HitClip"));
  EXPECT_FALSE(clip("view.dor.m1.dd").visible());
  EXPECT_TRUE(clip("view.Down_btn").visible());

  // Opened again so that the kill comes with both open; only the outer one returns, with the inner
  // hub armed but shut.
  tap("view.dor.m1.inner.m1.w1");
  waitForInput();
  background();
  killAndReturn();
  EXPECT_EQ(clip("view.dor.m1").frame(), 2) << "the close-up of the view opens again";
  EXPECT_EQ(clip("view.dor.m1.inner.m1").frame(), 1) << "the one inside it does not";
  EXPECT_TRUE(canTap("view.dor.m1.inner.m1.w1"));

  tap("view.Down_btn");
  waitForInput();
  EXPECT_FALSE(flag("HitClip"));
  EXPECT_EQ(game().overlays().top(), nullptr);
  EXPECT_TRUE(canTap("view.dor.d1"));
}

TEST_F(FormsTest, AUseOfAnItemThatOnlyDeselectsLeavesItsSlotInPlaceUntilTheLast) {
  session().disk.files["Toy.json"] = R"({"lastFrame": 4, "array": [7, 2]})";
  killAndReturn();
  // This reference is good across the first use, as the game stays the same; after killAndReturn
  // the test asks the new game's bar instead.
  Clip& slot = game().bar().slot(kTaper);
  const Point place = slot.position();
  tap(bringIntoView(kTaper));
  tap("view.wick");
  EXPECT_TRUE(flag("wick1_lit"));
  EXPECT_THAT(game().record().array, ElementsAre(kTaper, kPebble));
  EXPECT_TRUE(slot.visible() && canTap(game().pathOf(slot)));
  EXPECT_FALSE(game().bar().selected(kTaper));
  EXPECT_EQ(slot.position(), place);

  // The first use dropped the selection, so this tap has no item to use, and the player has to
  // select the taper again.
  tap("view.wick");
  EXPECT_FALSE(flag("wick2_lit")) << "deselected, it lights nothing more";
  background();
  killAndReturn();
  EXPECT_TRUE(game().bar().holds(kTaper)) << "a resumed game still holds it";
  tap(bringIntoView(kTaper));
  tap("view.wick");
  EXPECT_TRUE(flag("wick2_lit"));
  EXPECT_THAT(game().record().array, ElementsAre(kPebble)) << "the last use takes it away";
}

TEST_F(FormsTest, ABookThatBlocksNothingLetsItemCloseUpsAndMovesOpenBesideIt) {
  for (const bool aside : {false, true}) {
    SCOPED_TRACE(aside ? "aside" : "in the way");
    // book_aside is read in onFirstView, when the book is furnished, so it has to be in the save
    // before the game starts.
    session().disk.files["Toy.json"] = std::string(R"({"lastFrame": 4, "array": [2, 3], )") +
                                       R"("book_aside": )" + (aside ? "true}" : "false}");
    killAndReturn();
    tap("book.cc");
    ASSERT_TRUE(game().overlays().isOpen(Overlay::Kind::ClueBook));
    EXPECT_EQ(game().overlays().blocks(&Overlay::Blocks::backButton), !aside);
    tap(bringIntoView(kPebble));
    EXPECT_EQ(clip("panel").frame(), aside ? 2 : 1);
    EXPECT_TRUE(game().overlays().isOpen(Overlay::Kind::ClueBook)) << "the book stays open";
  }
}

}  // namespace
}  // namespace nightlatch
