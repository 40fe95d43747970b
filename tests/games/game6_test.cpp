/*
 * Plays the sixth game through the walkthrough and checks its save, its rooms against their
 * close-ups, the item bar and the ending. Two fixtures built on Game6Test start in a prepared
 * state, one with the ladder still to be placed and one with the master key selected for the last
 * door. Tests of resuming call background() first, then either return with an edited copy of the
 * save or kill the app and come back. Where a table drives a test, SCOPED_TRACE names the row that
 * failed.
 */
#include "games/Game6/MyVar6.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using game6::Item;
using Game6Test = GameFixture<6>;

TEST_F(Game6Test, StoreHasItsKeys) {
  const Words keys = words(
      "lastFrame timeCnt gameStatus score gid array clueArr ClueCount TopCount HitClip MArr1 MArr2 "
      "MArr3 MArr4 MArr5 MArr6 IconCount EyeCount NutCount MaskCount InerCount key1_taken "
      "key2_taken key3_taken box1_taken box2_taken box3_taken cutter_taken icon1_taken icon2_taken "
      "eye1_taken eye2_taken nut1_taken nut2_taken pencil_taken brown_taken veg1_taken veg2_taken "
      "mask1_taken mask2_taken mask3_taken mask4_taken mask5_taken hand_taken knife_taken "
      "bone1_taken piece1_taken handle_taken silver_taken red_taken light_taken magicstick_taken "
      "skull_taken puzzlesolved1 puzzlesolved2 puzzlesolved3 puzzlesolved4 puzzlesolved5 "
      "puzzlesolved6 puzzlesolved7 puzzlesolved8 open1 open2 open3 open4 open5 open6 open7 open8 "
      "open9 open10 open11 open12 open13 open14 open15 open16 open17 clue1_clicked pencil_hitted "
      "icon1_hitted icon2_hitted key2_hitted key1_hitted key3_hitted hand_hitted knife1_hitted "
      "knife2_hitted light_hitted silver_hitted nut1_hitted nut2_hitted box1_hitted box2_hitted "
      "box3_hitted handle1_hitted mask1_hitted mask2_hitted mask3_hitted mask4_hitted mask5_hitted "
      "red1_hitted red2_hitted red3_hitted red4_hitted cut_hitted white1_hitted white2_hitted "
      "white3_hitted white4_hitted white5_hitted magicstick_hitted CalClue_saw clock1Clue_saw "
      "clock2Clue_saw clock3Clue_saw clock4Clue_saw Paper1Clue_saw sizingMc NCount cnt "
      "backArray puzzlearry objectTaken sub mm menu_clicked bgSndObj subSoundObj cleartimer "
      "anothermov dummymovieclip min sec pFrame arr ksk timerunss gesec ans");
  // Guards the list itself: a key lost from it or added to it shows here, before the save is
  // compared.
  ASSERT_EQ(keys.size(), 140U);
  play("at main");
  EXPECT_EQ(saveFile(), "quillet2.json");
  EXPECT_THAT(savedKeys(), testing::UnorderedElementsAreArray(keys));
}

class Game6LadderTest : public Game6Test {
 protected:
  // Leaves open15 as the next step, so the ladder can be dragged but has not yet done its work.
  Game6LadderTest() { playUpTo("open15"); }

  /// Drags the ladder over `path` and lets go there; none cancels the touch instead.
  void letGoOver(const std::string& path) {
    press("view.hub.ladder.lad1");
    // With an empty path the finger still travels to view.hub.f3, so the cancel interrupts a drag
    // that is under way.
    slideTo(clip(path.empty() ? "view.hub.f3" : path).stageBounds().centre(), 300ms);
    if (path.empty()) {
      session().stage().pointer().cancel();
    } else {
      release();
    }
  }
};

TEST_F(Game6LadderTest, TheLadderGoesHomeWhereverItIsLetGo) {
  const Clip& ladder = clip("view.hub.ladder.lad1");
  // Copied before the first drag. The ladder itself is held by reference, so its position is read
  // anew after each drop.
  const Point home = ladder.position();
  for (const char* over : {"pannals.window", "book.cc", "view.hub.f2", ""}) {
    SCOPED_TRACE(over);
    letGoOver(over);
    EXPECT_FALSE(session().stage().pointer().dragging());
    EXPECT_EQ(ladder.position(), home);
    EXPECT_TRUE(isSo("!open15 view.hub.ladder@1"));
  }
  EXPECT_EQ(game().label(), "main");
  // After four failed drops the ladder must still do its real work.
  playThrough("open15");
}

// Run-time values of the store are written empty: a save that lacks a key is read as a new game
// would have it, and an open spot that is no longer live is forgotten.
TEST_F(Game6Test, MissingKeysTakeTheirStartValuesAndADeadOpenSpotIsForgotten) {
  playThrough("knife_taken");
  background();
  Json save = saved();
  // Dropping these keys must give arrays of 5, 8, 3, 3 and 2 entries, as in a new game. Arrays
  // left empty would show as 0 in the sizes below.
  for (const char* key : {"MArr1", "MArr2", "MArr3", "MArr4", "MArr5"}) save.erase(key);
  save["TopCount"] = 3;  // the knife shelf, retired once the knife was taken
  save["HitClip"] = true;
  returnWith(save);
  // The cast is to a reference, so a record of another type throws instead of giving a null
  // pointer.
  const auto& vars = dynamic_cast<const game6::MyVar6&>(game().record());
  EXPECT_THAT((std::vector<std::size_t>{vars.MArr1.size(), vars.MArr2.size(), vars.MArr3.size(),
                                        vars.MArr4.size(), vars.MArr5.size()}),
              testing::ElementsAre(5, 8, 3, 3, 2));
  EXPECT_EQ(number("TopCount"), 0);
  EXPECT_TRUE(isSo("!HitClip view.hub.m3@1"));
  EXPECT_TRUE(canTap("view.hub.f1"));
  // The walkthrough must be able to go on from the repaired save, not merely load it.
  playThrough("mask2_taken");
}

TEST_F(Game6Test, TheRubyChestInTheHallShowsItsRubiesAndNothingOfItsCloseUp) {
  playThrough("cut_hitted");
  waitForInput();
  settle();
  Clip& chest = clip("view.hub.m2");
  EXPECT_EQ(chest.frame(), 1);
  for (int ruby = 1; ruby <= 4; ++ruby) {
    EXPECT_TRUE(chest[numbered("r", ruby)].visible()) << ruby;
  }
}

/// What the sockets of a close-up hold shows in the close-up only, not at its place in the room.
TEST_F(Game6Test, WhatIsSetInACloseUpIsNotLeftInTheRoom) {
  const struct {
    const char* done;
    const char* spot;
    int sockets;
  } closeUps[] = {{"cut_hitted", "view.hub.m2", 4}, {"magicstick_taken", "view.hub.m2", 5}};
  for (const auto& [done, spot, sockets] : closeUps) {
    SCOPED_TRACE(done);
    playThrough(done);
    waitForInput();
    settle();
    ASSERT_EQ(clip(spot).frame(), 1);
    for (int socket = 1; socket <= sockets; ++socket) {
      // Asks for the socket to be absent, which is stricter than hidden: an invisible child would
      // still be found and fail.
      EXPECT_EQ(clip(spot).find(numbered("s", socket)), nullptr) << socket;
    }
  }
}

/// Seen from across its room, a close-up's object shows what has been done to it there.
TEST_F(Game6Test, TheRoomsShowWhatTheirCloseUpsHold) {
  // Each row names a step, the room to look from, the object there, and which of its children must
  // show or be hidden after that step. For example, the wand shows in view.hub.m2 after
  // white5_hitted and is gone after magicstick_taken, while r1 and r5 stay.
  const struct {
    const char* done;
    const char* room;
    const char* spot;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
  } looks[] = {
      {"pencil_hitted", "f1", "view.hub.m5", {"open", "open.drawn"}, {"shut"}},
      {"clock4Clue_saw", "f1", "view.hub.m1", {"sign3", "sign7", "sign9", "sign12"}, {}},
      {"handle1_hitted", "f2", "view.hub.m3", {"crank"}, {"socket"}},
      {"white5_hitted", "f1", "view.hub.m2", {"r1", "r2", "r3", "r4", "r5", "wand"}, {}},
      {"magicstick_taken", "f1", "view.hub.m2", {"r1", "r5"}, {"wand"}},
  };
  for (const auto& [done, room, spot, shown, hidden] : looks) {
    SCOPED_TRACE(done);
    playThrough(done);
    play(std::string("at ") + room);
    ASSERT_EQ(clip(spot).frame(), 1);
    for (const std::string& child : shown) EXPECT_TRUE(clip(spot)[child].visible()) << child;
    for (const std::string& child : hidden) EXPECT_FALSE(clip(spot)[child].visible()) << child;
  }
}

TEST_F(Game6Test, TheMaskBoardShowsEachMaskHungBeforeItOpens) {
  playUpTo("mask5_hitted");
  play("at f5 spot 2 by view.hub.m2.dd \n use mask on view.hub.m2.mc1");
  // Going to f5 again without naming a spot leaves the close-up, so the board is now seen as part
  // of the room. One mask was hung, so r1 alone of the five shows.
  play("at f5");
  const Clip& board = clip("view.hub.m2");
  ASSERT_EQ(board.frame(), 1);
  EXPECT_TRUE(board["r1"].visible());
  for (const char* empty : {"r2", "r3", "r4", "r5"}) EXPECT_FALSE(board[empty].visible()) << empty;
}

TEST_F(Game6Test, TheOpenJournalShutsOnATapBesideIt) {
  playThrough("Paper1Clue_saw");
  EXPECT_EQ(clip("book").frame(), 1) << "putting the page away shuts the journal";
  tap("book.cc");
  ASSERT_EQ(clip("book").frame(), 2);
  // Aims 90 above the centre of w1, at a part of the open page that must not count as beside the
  // journal.
  tapAt(clip("book.w1").stageBounds().centre() + Point{0, -90});  // its empty page
  EXPECT_EQ(clip("book").frame(), 2);
  // The tap must shut the journal and go no further. Had it reached the back button too, the label
  // below would no longer be f2.
  tapAt(Point{164, 440});  // where the back button lies beneath
  EXPECT_EQ(clip("book").frame(), 1);
  EXPECT_EQ(game().label(), "f2");
}

TEST_F(Game6Test, TakenRewardsOfTheItemCloseUpsStayHiddenOnResume) {
  for (const char* taken : {"piece1_taken", "handle_taken"}) {
    SCOPED_TRACE(taken);
    playThrough(taken);
    // Remembered so that the close-up can be compared after the app was killed: it must return at
    // the same frame, with the reward pt1 still hidden, and panel.btn must still close it.
    const int frame = clip("panel").frame();
    ASSERT_GT(frame, 1) << "the close-up still shows for its last look";
    background();
    killAndReturn();
    EXPECT_EQ(clip("panel").frame(), frame);
    EXPECT_FALSE(clip("panel.content.pt1").visible());
    tap("panel.btn");
    EXPECT_EQ(clip("panel").frame(), 1);
  }
}

TEST_F(Game6Test, TheCalendarsClueIsSeenAsSoonAsInputComesBack) {
  playUpTo("CalClue_saw");
  // Eleven taps are one too few. The twelfth, made on its own below, locks input and brings the
  // clue.
  tap("view.hub.m6.mc", 11);
  EXPECT_FALSE(flag("CalClue_saw"));
  tap("view.hub.m6.mc");
  EXPECT_TRUE(inputLocked());
  waitForInput();
  EXPECT_EQ(clip("view.hub.m6.mc").frame(), 71);
  // No settle() comes before this check, because the flag must be set by the time input returns.
  EXPECT_TRUE(flag("CalClue_saw"));
}

TEST_F(Game6Test, EveryHeldItemCanBeScrolledIntoView) {
  const auto expectAllInReach = [this] {
    for (const int item : game().record().array) {
      EXPECT_TRUE(canTap(bringIntoView(item))) << item;
    }
  };
  std::size_t most = 0;
  runner.hooks.finished = [&](const playtest::Step&) {
    // Checks only when the bar is fuller than at any check before. The maximum is raised only
    // together with a check, so a fuller bar met out of play is not marked as done.
    if (game().record().array.size() <= most || !inPlay()) return;
    most = game().record().array.size();
    expectAllInReach();
  };
  playToEnd();
  EXPECT_EQ(most, 12U) << "the walkthrough's fullest bar";

  // Fourteen, as a player who takes everything first can hold.
  for (const char* button : {"again_btn", "play_btn", "next_btns"}) tap(button);
  background();
  Json save = saved();
  for (const char* taken : {"key1_taken", "box1_taken", "cutter_taken", "box2_taken", "icon1_taken",
                            "eye1_taken", "nut1_taken", "pencil_taken", "brown_taken", "veg1_taken",
                            "veg2_taken", "mask1_taken", "key2_taken", "hand_taken"}) {
    // The flags, counts and items must tell one story: fourteen flags for items 1 to Item::Hand,
    // which is 14, and a count of one for each of the four kinds that are counted.
    save[taken] = true;
  }
  save["IconCount"] = save["EyeCount"] = save["NutCount"] = save["MaskCount"] = 1;
  save["array"] = Json::array();
  for (int item = 1; item <= Item::Hand; ++item) save["array"].push_back(item);
  returnWith(save);
  ASSERT_EQ(game().record().array.size(), 14U);
  expectAllInReach();
}

TEST_F(Game6Test, PlayingAgainStartsInTheHallWithWorkingSlots) {
  playToEnd();
  for (const char* button : {"again_btn", "play_btn", "next_btns"}) tap(button);
  EXPECT_EQ(game().label(), "main");
  EXPECT_TRUE(game().record().array.empty());
  playThrough("icon2_taken");
  // The slot may lie outside the visible part of the bar, so it is scrolled into view before the
  // tap.
  tap(bringIntoView(Item::Mask));
  EXPECT_TRUE(game().bar().selected(Item::Mask));
  EXPECT_EQ(clip("pannals.window.content.md5.gtxt").text(), "1");
}

class Game6EndTest : public Game6Test {
 protected:
  // Leaves a single tap on view.hub.m1.mc1 between the player and the end, with the key already
  // selected.
  Game6EndTest() {
    playUpTo("end");
    select(Item::MasterKey);
  }

  /// Counts the final pages shown, from one that may show already.
  void countFinalPages() {
    // A page that already shows would not be reported by the callback below, so it is counted
    // here. The callback is set on the current game, so a test that kills the app calls this after
    // coming back.
    finalPages_ = onFinalPage() ? 1 : 0;
    GameBase& game = this->game();
    game.onFrame(game.frameNumber(GameContract::kFinalPage), [this] { ++finalPages_; });
  }

  void expectOneEnd() {
    waitUntil([this] { return onFinalPage(); }, "the final page");
    const std::string score = clip("total_txt").text();
    // Leaves time for a second ending to arrive, which would raise the count or change the score.
    // countFinalPages() must have run before, or the count stays 0.
    wait(3s);
    EXPECT_TRUE(onFinalPage());
    EXPECT_EQ(finalPages_, 1);
    EXPECT_NE(score, "0");
    EXPECT_EQ(clip("total_txt").text(), score);
  }

  int finalPages_ = 0;
};

TEST_F(Game6EndTest, TheDoorEndsTheGameOnce) {
  countFinalPages();
  tap("view.hub.m1.mc1");
  expectOneEnd();
}

TEST_F(Game6EndTest, ADoorThatWasOpeningWhenTheAppWentAwayEndsTheGameOnce) {
  tap("view.hub.m1.mc1");
  // One second in, the door has been tapped but may still be opening when the app goes away.
  wait(1s);
  background();
  foreground();
  countFinalPages();
  expectOneEnd();
}

TEST_F(Game6EndTest, AGameSavedAsTheDoorOpenedEndsOnceWhenResumed) {
  tap("view.hub.m1.mc1");
  wait(1s);
  background();
  // The game is rebuilt from its save and no further tap follows, so the saved state alone must
  // carry it to the final page.
  killAndReturn();
  countFinalPages();
  expectOneEnd();
}

}  // namespace
}  // namespace nightlatch
