#include "games/Game7/MyVar7.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using game7::Item;

class Game7Test : public GameFixture<7> {
 public:
  Clip& slot(int item) { return clip(numbered("pannals.window.content.md", item)); }
  /// Taps straight away, without the breath a player takes between taps.
  void tapAtOnce(const std::string& path) { tapAt(clip(path).stageBounds().centre()); }
  /// The room's picture `opened` shows its close-up opened, and `gone` is no longer in it; either
  /// may be left out.
  void expectInRoom(const char* opened, const char* gone, const std::string& step) {
    if (opened != nullptr) {
      EXPECT_EQ(clip(opened).frame(), 2) << step;
    }
    if (gone != nullptr) {
      EXPECT_FALSE(clip(gone).visible()) << step;
    }
  }
};

TEST_F(Game7Test, StoreHasItsKeys) {
  const Words keys = words(
      "lastFrame timeCnt gameStatus bgSndObj gid cleartimer dummymovieclip min sec ksk timerunss "
      "subSoundObj score anothermov ans pFrame gesec arr array DiamondCount AntCount LegCount "
      "RedCount cframe diamond1 diamond2 shape3 shape4 shape5 leg1 leg2 ant1 ant2 red1 red2 red3 "
      "obj12Num obj34Num win19 clueknow numknow apple_taken key_taken thread_taken drum_taken "
      "key1_taken axe_taken box_taken star_taken net_taken paper_taken towal_taken wstick_taken "
      "key3_taken doll_taken fshape_taken thread1_taken sstick_taken knife_taken gkey_taken "
      "sshape_taken paper1_taken bstick_taken woodstick_taken cutter_taken lstick_taken "
      "paper3_taken net1_taken koki_taken axe1_taken koki1_taken book_taken birdrr shape1_hit "
      "shape2_hit shape3_hit shape4_hit shape5_hit shape_hit bun_hit bun1_hit knife_hit gkey_hit "
      "key2_hit apple_hit key_hit thread_hit red_hit red1_hit red2_hit red3_hit ant_hit ant1_hit "
      "ant2_hit leg_hit leg1_hit leg2_hit star_hit stick_hit knife1_hit knife2_hit hand_hit "
      "doll_hit towal_hit bstick_hit key3_hit cutter_hit net_hit koki_hit lock_hit woods_hit "
      "axe1_hit wwstick_hit diamond_hit diamond1_hit diamond2_hit wondow click1 click2 click3 "
      "click4 click5 click6 click7 click8 click9 click10 click11 click12 click13 click14 click18 "
      "birdreach lionreach num2323 hand l8 bird3 num36 puzzle countclick num69 birdclick num68 "
      "jadi colorknow puzzle1 puzzle2 sym1 sym2 one");
  ASSERT_EQ(keys.size(), 151U);
  play("at main");
  EXPECT_EQ(saveFile(), "fennimorrow.json");
  EXPECT_THAT(savedKeys(), testing::UnorderedElementsAreArray(keys));
}

// The landing.

TEST_F(Game7Test, TheParrotStillFliesAfterThePadlockWasLookedAt) {
  playThrough("apple_hit");
  play("at main \n tap view.lockZoom.click");
  EXPECT_FALSE(clip("view.bird1").visible()) << "the padlock seen near hides the parrot";
  tap("view.lockZoom.btn");
  settle();
  EXPECT_TRUE(canTap("view.lockZoom.click")) << "the padlock may be looked at again";
  ASSERT_TRUE(canTap("view.bird1"));
  tap("view.bird1");
  settle();
  EXPECT_TRUE(flag("birdreach"));
  EXPECT_TRUE(canTap("view.bird1.b1.key"));
}

TEST_F(Game7Test, TheKeyMayOpenTheChainBeforeTheDrumIsOffTheBoat) {
  playThrough("key_taken");
  play("at main \n tap view.lockZoom.click \n use key on view.lockZoom.lock");
  settle();
  EXPECT_TRUE(flag("key_hit") && !flag("drum_taken"));
  EXPECT_TRUE(isSo("view.boat@1"));
  playThrough("drum_taken");
  settle();
  EXPECT_TRUE(canTap("view.boat.boat2.bb")) << "the boat is ready once it shows";
  playThrough("lionreach");
  EXPECT_TRUE(canTap("Right_btn"));
}

// The cleats are tapped, not used: they show the order of their ropes only once the padlock is
// open and the ropes will come off.
TEST_F(Game7Test, TheCleatsShowTheirOrderOnlyOnceTheRopesWillComeOff) {
  playThrough("drum_taken");
  settle();
  for (const char* cleat : {"view.boat.boat2.bb", "view.boat.boat2.ll"}) {
    EXPECT_FALSE(clip(std::string(cleat) + ".pip").visible()) << cleat;
    EXPECT_FALSE(canTap(cleat)) << cleat;
  }
  playThrough("key_hit");
  settle();
  for (const char* cleat : {"view.boat.boat2.bb", "view.boat.boat2.ll"}) {
    EXPECT_TRUE(clip(std::string(cleat) + ".pip").visible()) << cleat;
  }
  EXPECT_TRUE(canTap("view.boat.boat2.bb"));
}

TEST_F(Game7Test, TheBarStartsOnItsFirstPage) {
  playThrough("paper_taken");  // six items, one more than a page shows
  Clip& content = clip("pannals.window.content");
  EXPECT_EQ(content.y(), 20);
  tap("pannals.Down_Arr");
  settle();
  EXPECT_EQ(content.y(), 20) << "nothing lies before the first page";
  tap("pannals.Up_Arr");
  settle();
  EXPECT_EQ(content.y(), 20 - 347);
  tap("pannals.Down_Arr");
  settle();
  tap("pannals.Down_Arr");
  settle();
  EXPECT_EQ(content.y(), 20);
}

// What the player did at the landing stays in sight: the parrot has the mango, the rope is round
// the post (which no longer shows the rope it wants), and the drum shows only once the canvas is
// off it. Each is seen as it happens, and again in a landing rebuilt from the save.
TEST_F(Game7Test, TheLandingShowsTheMangoGivenTheRopeTiedAndTheCanvasLifted) {
  playUpTo("apple_hit");
  play("at main");
  EXPECT_FALSE(clip("view.wood.tied").visible()) << "no rope round the post yet";
  EXPECT_TRUE(clip("view.wood.want").visible()) << "the post shows the rope it wants";
  EXPECT_FALSE(clip("view.drum").visible()) << "the drum waits under the canvas";
  struct Case {
    const char* flag;   // a step of the walkthrough
    const char* shown;  // what shows from then on
  };
  const std::vector<Case> cases{{"apple_hit", "view.bird1.b1.mango"},
                                {"thread_hit", "view.wood.tied"},
                                {"click3", "view.drum"}};
  for (const Case& c : cases) {
    playThrough(c.flag);
    settle();
    EXPECT_TRUE(clip(c.shown).visible()) << c.flag;
    background();
    ASSERT_EQ(returnWith(saved()), playtest::Entry::Continued) << c.flag;
    play("at main");
    EXPECT_TRUE(clip(c.shown).visible()) << c.flag << ", come back to";
  }
  EXPECT_FALSE(clip("view.wood.want").visible()) << "the rope tied, the post wants nothing more";
  EXPECT_EQ(clip("view.boat.boat1").frame(), 16) << "the canvas rests lifted";
}

// The shape board.

TEST_F(Game7Test, AGameSavedWithTheShapeBoardOpenGivesTheBoardAndTheDialsStillOpen) {
  playUpTo("obj34Num");
  play("select moon \n wait one");
  ASSERT_EQ(game().label(), "f19");
  background();
  const Json save = saved();
  ASSERT_TRUE(save["win19"] == true && save["obj34Num"] == false);
  ASSERT_EQ(returnWith(save), playtest::Entry::Continued);
  EXPECT_FALSE(flag("win19"));
  EXPECT_TRUE(flag("obj34Num"));
  ASSERT_FALSE(game().record().array.empty());
  EXPECT_EQ(game().record().array.front(), Item::Board);
  EXPECT_TRUE(slot(Item::Board)["m19"].visible());
  EXPECT_FALSE(slot(Item::Board)["m22"].visible());
  playThrough("l8");
  EXPECT_TRUE(isSo("has:gem|!diamond1"));
}

// A shape's slot opens the board only while nothing lies on it, and carries its lens only then,
// in play and in a game resumed.
TEST_F(Game7Test, AShapesLensShowsOnlyWhileItsSlotOpensTheBoard) {
  playUpTo("obj34Num");
  EXPECT_TRUE(slot(Item::Fshape)["lens"].visible());
  EXPECT_TRUE(slot(Item::Sshape)["lens"].visible());
  play("select moon \n wait one \n tap Close_btn");
  settle();
  ASSERT_TRUE(flag("obj34Num"));
  EXPECT_FALSE(slot(Item::Sshape)["lens"].visible())
      << "the triangle is laid from the board's window";
  const std::string shown{game().label()};
  play("select triangle");
  EXPECT_EQ(game().label(), shown) << "the triangle's slot opens nothing";
  background();
  ASSERT_EQ(returnWith(saved()), playtest::Entry::Continued);
  EXPECT_FALSE(slot(Item::Sshape)["lens"].visible());
  EXPECT_TRUE(slot(Item::Board)["lens"].visible());
}

// The palm note keeps the tiles' goal folded away until it is opened, and open from then on.
TEST_F(Game7Test, ThePalmNoteShowsItsTintedGoalOnceOpenedAndWhenOpenedAgain) {
  playUpTo("click7");
  ASSERT_EQ(game().label(), "f11");
  EXPECT_TRUE(isSo("view.note@1"));
  EXPECT_EQ(find("view.note.tint"), nullptr) << "the folded note shows no goal";
  tap("view.note.click");
  EXPECT_TRUE(flag("click7"));
  EXPECT_TRUE(isSo("view.note@2"));
  EXPECT_TRUE(clip("view.note.tint").visible());
  tap("Close_btn");
  play("at item palmnote");
  EXPECT_TRUE(isSo("view.note@2"));
  EXPECT_TRUE(clip("view.note.tint").visible());
}

TEST_F(Game7Test, TheRopeTiedToThePostOfABoatAlreadyAwayBreaksNothing) {
  playUpTo("thread_hit");
  background();
  Json save = saved();
  save["drum_taken"] = true;
  ASSERT_EQ(returnWith(save), playtest::Entry::Continued);
  ASSERT_TRUE(holds(Item::Thread));
  ASSERT_EQ(clip("view.boat").frame(), 2);
  EXPECT_NO_THROW(use(Item::Thread, "view.wood"));
  EXPECT_TRUE(flag("thread_hit") && !holds(Item::Thread));
}

// Moves that outlive their view.

TEST_F(Game7Test, ACycleLeftHalfWayTouchesNothingOfTheNextShowing) {
  playUpTo("puzzle");
  tap("view.board.r1");
  tap("Down_btn");
  play("at f10");
  wait(1s);
  for (const auto& [tile, picture] : {std::pair{"m19", 7}, {"m3", 10}, {"m5", 1}, {"m1", 12}}) {
    EXPECT_EQ(clip(std::string("view.board.") + tile).frame(), picture) << tile;
  }
  tap("view.board.r1");
  settle();
  EXPECT_TRUE(isSo("view.board.m3@7 view.board.m5@10 view.board.m1@1 view.board.m19@12"));
}

TEST_F(Game7Test, ARefusedChoiceIsNotDroppedFromTheExchangeBegunMeanwhile) {
  playUpTo("puzzle");
  tap("view.board.m5");
  tapAtOnce("view.board.m7");
  tapAtOnce("view.board.m6");
  wait(100ms);
  EXPECT_TRUE(clip("view.board.m5").glow().has_value()) << "both tiles glow while they exchange";
  settle();
  EXPECT_TRUE(isSo("view.board.m5@7 view.board.m6@1"));
  EXPECT_FALSE(clip("view.board.m5").glow() || clip("view.board.m6").glow());
}

// The plate between two partners trades their pictures, as a tap on each in turn does; a tile
// chosen before is dropped.
TEST_F(Game7Test, ThePlateBetweenTwoPartnersExchangesThem) {
  playUpTo("puzzle");
  tap("view.board.m9");
  tap("view.board.s3");
  settle();
  EXPECT_TRUE(isSo("view.board.m5@7 view.board.m6@1 view.board.m9@2"));
  EXPECT_FALSE(clip("view.board.m9").glow() || clip("view.board.m5").glow());
  tap("view.board.s9");
  settle();
  EXPECT_TRUE(isSo("view.board.m17@12 view.board.m18@8"));
}

// The padlock opened in the landing's own zoom leaves no way into the ladder's close-up of it,
// which would show it shut.
TEST_F(Game7Test, ThePadlockOpenedOnTheLandingClosesTheLaddersCloseUp) {
  playThrough("key_hit");
  settle();
  EXPECT_FALSE(canTap("view.mv30"));
}

TEST_F(Game7Test, AnExchangeOnTheDrumEndsWithItsWindow) {
  playUpTo("puzzle2");
  const auto exchange = [this] {
    for (const char* path : {"view.drum.m2", "view.drum.m4", "view.drum.a1"}) tap(path);
  };
  exchange();
  tap("Close_btn");
  play("at item drum");
  wait(1s);
  EXPECT_TRUE(isSo("view.drum.m2@2 view.drum.m4@5"));
  exchange();
  settle();
  EXPECT_TRUE(isSo("view.drum.m2@5 view.drum.m4@2"));
}

TEST_F(Game7Test, ATotemButtonLeftLitIsDarkOnTheNextShowing) {
  playUpTo("countclick");
  tap("view.lock.d2");
  ASSERT_TRUE(clip("view.lock.d2").glow().has_value());
  tap("Down_btn");
  play("at f9");
  wait(300ms);
  EXPECT_FALSE(clip("view.lock.d2").glow().has_value());
  play("in view.lock \n tap d2*2 d4*4 d3*3 d1");
  settle();
  EXPECT_TRUE(flag("countclick"));
}

// Each of the twin wheels' six markers lights up while its place holds the piece that it wants.
TEST_F(Game7Test, TheWheelsLightEachMarkerWhosePlaceHoldsItsPiece) {
  playUpTo("puzzle1");
  play("at f44 fresh");
  const auto lit = [this] {
    int count = 0;
    for (int marker = 1; marker <= 6; ++marker) {
      count += clip(numbered("view.puzzle.cf", marker)).frame() == 2 ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(lit(), 0) << "no piece starts in its place";
  // The walkthrough's moves but the last, which carries the last piece home.
  play("in view.puzzle \n tap rot1.hit14 rot1.hit20 swap r1 swap r2 r2 swap r1 r2");
  settle();
  EXPECT_EQ(lit(), 5);
  EXPECT_FALSE(flag("puzzle1"));
}

// The cup between the wheels rocks where it has nothing to carry, or nowhere to put it, and
// changes nothing; it takes no lock, so the next move follows at once.
TEST_F(Game7Test, TheCupRocksWhereItCanCarryNothing) {
  playUpTo("puzzle1");
  play("at f44 fresh");
  Clip& cup = clip("view.puzzle.swap");
  const auto rocks = [&](const std::string& when) {
    const Point before = cup.position();
    tap("view.puzzle.swap");
    wait(60ms);
    EXPECT_NE(cup.pose().rotation, 0.0) << when;
    EXPECT_FALSE(inputLocked()) << when;
    wait(400ms);
    EXPECT_EQ(cup.pose().rotation, 0.0) << when;
    EXPECT_EQ(cup.position(), before) << when;
    EXPECT_EQ(clip("view.puzzle.swap.ss").frame(), 1) << when;
  };
  rocks("both facing places full");
  EXPECT_TRUE(find("view.puzzle.rot2.m7") != nullptr && find("view.puzzle.rot1.m14") != nullptr);
  // Cell 14 slides to its free end, and the second wheel turns its empty middle to the cup.
  play("in view.puzzle \n tap rot1.hit14 r2");
  settle();
  rocks("both facing places empty");
  play("in view.puzzle \n tap rot1.hit15");
  settle();
  EXPECT_TRUE(find("view.puzzle.rot1.m14") != nullptr) << "a carry still works afterwards";
  tap("view.puzzle.swap");
  settle();
  EXPECT_TRUE(find("view.puzzle.rot2.m14") != nullptr);
}

// The hut's own pictures of its close-ups.

TEST_F(Game7Test, TheHutShowsWhatWasOpenedAndTakenInItsCloseUps) {
  struct Case {
    const char* flag;    // a step of the walkthrough
    const char* opened;  // the room's picture that shows that close-up opened from then on
    const char* gone;    // what was taken there, and is no longer in the room's picture
  };
  // In the walkthrough's order, each case starting where the one before ended.
  const std::vector<Case> cases{{"towal_hit", "view.glassCopy", nullptr},
                                {"num69", "view.mirrorCopy", nullptr},
                                {"knife_taken", "view.mirrorCopy", "view.mirrorCopy.knife"},
                                {"key3_taken", "view.nutCopy", "view.nutCopy.key"},
                                {"sshape_taken", "view.gateCopy", "view.gateCopy.sshape"},
                                {"paper1_taken", nullptr, "view.shelfCopy.note"},
                                {"ant_hit", "view.nestCopy", nullptr},
                                {"leg2", "view.boardCopy", "view.boardCopy.leg"},
                                {"doll_taken", "view.hiveCopy", "view.hiveCopy.doll"},
                                {"wstick_taken", "view.shrineCopy", "view.shrineCopy.wstick"}};
  for (const Case& c : cases) {
    playThrough(c.flag);
    play("at f1");
    expectInRoom(c.opened, c.gone, c.flag);
  }
  EXPECT_FALSE(clip("view.mirrorCopy.fshape").visible()) << "taken long before the hive";
  EXPECT_TRUE(clip("view.nestCopy.a1").visible() && clip("view.nestCopy.a2").visible());
}

TEST_F(Game7Test, TheHutShowsItsCloseUpsShutAtFirst) {
  playUpTo("towal_hit");
  play("at f1");
  for (const char* copy : {"view.glassCopy", "view.mirrorCopy", "view.nutCopy", "view.gateCopy",
                           "view.nestCopy", "view.boardCopy", "view.hiveCopy", "view.shrineCopy"}) {
    EXPECT_EQ(clip(copy).frame(), 1) << copy;
  }
  EXPECT_TRUE(clip("view.shelfCopy.note").visible());
  EXPECT_FALSE(clip("view.nestCopy.a1").visible() || clip("view.chestCopy.g1").visible());
}

TEST_F(Game7Test, TheLandingShowsWhatWasOpenedAndTakenInItsCloseUps) {
  playUpTo("num2323");
  play("at main");
  EXPECT_EQ(clip("view.stoneCopy").frame(), 1);
  EXPECT_TRUE(clip("view.reedsCopy.star").visible());
  struct Case {
    const char* flag;
    const char* opened;
    int frame;
    const char* gone;
  };
  const std::vector<Case> cases{{"num2323", "view.stoneCopy", 2, nullptr},
                                {"star_taken", nullptr, 0, "view.reedsCopy.star"},
                                {"key2_hit", "view.rootsCopy", 3, nullptr},
                                {"ant1", "view.rootsCopy", 3, "view.rootsCopy.ant"},
                                {"axe_taken", "view.stumpCopy", 2, "view.stumpCopy.axe"}};
  for (const Case& c : cases) {
    playThrough(c.flag);
    play("at main");
    if (c.opened != nullptr) {
      EXPECT_EQ(clip(c.opened).frame(), c.frame) << c.flag;
    }
    expectInRoom(nullptr, c.gone, c.flag);
  }
  EXPECT_TRUE(clip("view.stumpCopy.r1").visible() && clip("view.stumpCopy.r3").visible());
}

// The end.

TEST_F(Game7Test, AGameSavedAsTheDoorBreaksStillEnds) {
  playUpTo("end");
  use(Item::Axe1, "view.door.ss");
  wait(200ms);
  ASSERT_TRUE(flag("axe1_hit") && !onFinalPage());
  background();
  const Json save = saved();
  ASSERT_TRUE(save["axe1_hit"] == true);
  ASSERT_EQ(returnWith(save), playtest::Entry::Continued);
  EXPECT_FALSE(holds(Item::Axe1));
  waitUntil([this] { return onFinalPage(); }, "the final page");
}

TEST_F(Game7Test, PlayingAgainStartsOnTheLandingWithWorkingSlots) {
  playToEnd();
  for (const char* button : {"again_btn", "play_btn", "next_btns"}) tap(button);
  EXPECT_EQ(game().label(), "main");
  EXPECT_TRUE(game().record().array.empty());
  playThrough("apple_hit");
  EXPECT_FALSE(holds(Item::Apple));
  ASSERT_TRUE(holds(Item::Thread));
  tap(numbered("pannals.window.content.md", Item::Thread));
  EXPECT_TRUE(game().bar().selected(Item::Thread));
  tap("view.wood");
  settle();
  EXPECT_TRUE(flag("thread_hit") && !holds(Item::Thread));
}

}  // namespace
}  // namespace nightlatch
