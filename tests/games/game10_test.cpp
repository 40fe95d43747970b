#include "games/Game10/MyVar10.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using game10::Item;
using Game10Test = GameFixture<10>;

TEST_F(Game10Test, StoreHasItsKeys) {
  const Words keys = words(
      "lastFrame TopCount HitClip InerCount MArr1 MArr2 MArr3 MArr4 MArr5 MArr6 DArr1 ClueCount "
      "ChocoCount IvoryCount BlackCount CandleCount EyeCount RedCount GreyCount NCount cnt "
      "menu_clicked ball1_taken veg1_taken but1_taken but2_taken but3_taken but4_taken broom_taken "
      "bowl_taken photo1_taken photo2_taken photo3_taken photo4_taken matchbox_taken cake1_taken "
      "cake2_taken brain_taken seed1_taken choco1_taken choco2_taken ivory1_taken ivory2_taken "
      "black1_taken black2_taken dress_taken knife_taken bow_taken white_taken wheel_taken "
      "red_taken heart_taken light_taken candle1_taken candle2_taken pumpkin1_taken pumpkin2_taken "
      "key1_taken baby_taken hand1_taken hand2_taken hand3_taken eye1_taken eye2_taken red1_taken "
      "red2_taken red3_taken red4_taken carrot1_taken fire_taken yellow_taken plate1_taken "
      "plate2_taken plate3_taken plate4_taken plate5_taken plate6_taken pumps_taken cucu_taken "
      "car_taken brains_taken magicstick_taken leg_taken doll1_taken vennila_taken brown_taken "
      "skull2_taken skull3_taken grey1_taken grey2_taken grey3_taken bone_taken dollhand1_taken "
      "greencucu_taken splate_taken seed2_taken berry_taken dust_taken zpiece_taken arrow_taken "
      "dollhead_taken dollghost_taken puzzlesolved1 puzzlesolved2 puzzlesolved3 puzzlesolved4 "
      "puzzlesolved5 puzzlesolved6 puzzlesolved7 puzzlesolved8 puzzlesolved9 puzzlesolved10 "
      "puzzlesolved11 puzzlesolved12 puzzlesolved13 open1 open2 open3 open4 open5 open6 open7 "
      "open8 "
      "open9 open10 clue1_clicked clue2_clicked clue3_clicked clue4_clicked clue5_clicked "
      "clue6_clicked clue7_clicked broom_hitted knife1_hitted knife2_hitted knife3_hitted "
      "knife4_hitted knife5_hitted knife6_hitted knife7_hitted white_hitted red_hitted "
      "light_hitted "
      "key1_hitted baby_hitted hand1_hitted hand2_hitted fire1_hitted fire2_hitted fire3_hitted "
      "fire4_hitted fire5_hitted fire6_hitted fire7_hitted fire8_hitted fire9_hitted fire10_hitted "
      "fire11_hitted fire12_hitted fire13_hitted fire14_hitted candle1_hitted candle2_hitted "
      "plate1_hitted plate2_hitted plate3_hitted plate4_hitted plate5_hitted plate6_hitted "
      "plate7_hitted ivory1_hitted ivory2_hitted veg1_hitted veg2_hitted veg3_hitted red1_hitted "
      "red2_hitted red3_hitted red4_hitted magic1_hitted magic2_hitted magic3_hitted magic4_hitted "
      "magic5_hitted magic6_hitted magic7_hitted doll1_hitted heart_hitted straw_hitted "
      "whitecake_hitted cak1_hitted cak2_hitted choco1_hitted choco2_hitted black1_hitted "
      "black2_hitted whiteSkull_hitted grey1_hitted grey2_hitted grey3_hitted bone_hitted "
      "but1_hitted but2_hitted but3_hitted but4_hitted cars_hitted greens_hitted berry_hitted "
      "seed1_hitted seed2_hitted dust_hitted leg_hitted wheel_hitted ball1_hitted photo1_hitted "
      "photo2_hitted photo3_hitted photo4_hitted bowl_hitted eye1_hitted eye2_hitted arrow_hitted "
      "dollhand1_hitted dollhand2_hitted dollhead_hitted dollghost_hitted N5Clue_saw N4235Clue_saw "
      "N8589Clue_saw N110011Clue_saw NRGBYClue_saw NYGPBClue_saw N1437Clue_saw ZClue_saw "
      "CLOSEClue_saw array clueArr score timeCnt gameStatus bgSndObj subSoundObj gid cleartimer "
      "anothermov sizingMc dummymovieclip backArray min sec ksk objectTaken timerunss ans pFrame "
      "gesec puzzlearry arr sub mm");
  ASSERT_EQ(keys.size(), 260U);
  play("at main");
  EXPECT_EQ(saveFile(), "brumvel.json");
  EXPECT_THAT(savedKeys(), testing::UnorderedElementsAreArray(keys));
}

/// The fire lights twelve wicks. Each use leaves it in its place in the bar, only no longer
/// chosen; the twelfth takes it away.
TEST_F(Game10Test, TheFireKeepsItsPlaceUntilItsTwelfthUse) {
  play("at f5");
  background();
  Json save = saved();
  save["fire_taken"] = save["dust_taken"] = true;
  save["array"] = {Item::Fire, Item::Dust};
  for (const char* lit :
       {"fire1_hitted", "fire2_hitted", "fire3_hitted", "fire4_hitted", "fire5_hitted",
        "fire6_hitted", "fire7_hitted", "fire8_hitted", "fire12_hitted", "fire13_hitted"}) {
    save[lit] = true;
  }
  for (const bool last : {false, true}) {
    SCOPED_TRACE(last ? "the twelfth" : "the eleventh");
    save["fire14_hitted"] = last;
    returnWith(save);
    const Point place = game().bar().slot(Item::Fire).position();
    tap(bringIntoView(Item::Fire));
    tap("view.rackLamp.lamp.mc2");
    waitForInput();
    EXPECT_TRUE(flag("fire10_hitted"));
    EXPECT_EQ(game().bar().holds(Item::Fire), !last);
    if (!last) {
      EXPECT_FALSE(game().bar().selected(Item::Fire));
      EXPECT_TRUE(game().bar().slot(Item::Fire).visible());
      EXPECT_EQ(game().bar().slot(Item::Fire).position(), place);
    }
  }
}

TEST_F(Game10Test, TheOpenBookLeavesItemCloseUpsFree) {
  playThrough("clue1_clicked");  // a page, and the marrow still whole
  tap("book.cc");
  ASSERT_TRUE(game().overlays().isOpen(Overlay::Kind::ClueBook));
  EXPECT_FALSE(game().overlays().blocks(&Overlay::Blocks::backButton));
  tap(bringIntoView(Item::Marrow));
  EXPECT_EQ(clip("panel").frame(), game10::PanelFrame::Marrow);
  EXPECT_FALSE(game().bar().holds(Item::Marrow)) << "out of the bar while it shows";
  tap("panel.btn");
  EXPECT_TRUE(game().bar().holds(Item::Marrow));
  EXPECT_TRUE(game().overlays().isOpen(Overlay::Kind::ClueBook));
}

/// On the rooms whose hubs have no wrapper, the game's back button first closes what is open; the
/// room's own way back then shows in its place, and leads back.
TEST_F(Game10Test, DownClosesTheParloursCloseUpBeforeItLeadsBack) {
  play("at f1 spot 3");
  EXPECT_FALSE(clip("next_bg").visible()) << "no way back while it shows";
  EXPECT_EQ(clip("Down_btn").position(), clip("next_bg").position()) << "one place for a finger";
  tap("Down_btn");
  waitForInput();
  EXPECT_EQ(game().label(), "f1");
  EXPECT_FALSE(flag("HitClip"));
  EXPECT_EQ(clip("view.hub.m3").frame(), 1);
  EXPECT_TRUE(clip("next_bg").visible());
  EXPECT_FALSE(clip("Down_btn").visible()) << "a single way back";
  tap("next_bg");
  waitForInput();
  EXPECT_EQ(game().label(), "main");
}

TEST_F(Game10Test, TheKitchensCakeStandNoLongerShowsThePhotoTakenFromIt) {
  playThrough("photo2_taken");
  play("at f2");
  ASSERT_EQ(clip("view.dor.m1").frame(), 1);
  EXPECT_FALSE(clip("view.dor.m1.photoSeen").visible());
}

TEST_F(Game10Test, AHallDoorTakesNoTapOnceItsRoomIsEmpty) {
  play("at main");
  EXPECT_TRUE(canTap("view.dor.mv1"));
  background();
  Json save = saved();
  save["red1_taken"] = true;
  save["RedCount"] = 1;
  save["array"] = {Item::RedBerry};
  returnWith(save);
  EXPECT_FALSE(canTap("view.dor.mv1")) << "the sewing room has given all it has";
  EXPECT_EQ(clip("view.dor.mv1").frame(), 2) << "and its door is shown shut";
  EXPECT_TRUE(canTap("view.dor.mv3"));
  EXPECT_EQ(clip("view.dor.mv3").frame(), 1);
  EXPECT_TRUE(clip("view.dor.nurseryCradle").visible());

  background();
  save = saved();
  save["hand1_taken"] = save["wheel_taken"] = true;
  returnWith(save);
  EXPECT_EQ(clip("view.dor.mv3").frame(), 2);
  EXPECT_FALSE(clip("view.dor.nurseryCradle").visible()) << "nothing shows through a shut door";
}

TEST_F(Game10Test, TheLampsWantTheirPagesPatternsInTurnAfterItIsRead) {
  play("at f9");
  background();
  Json save = saved();
  const auto light = [this](std::initializer_list<int> lamps) {
    for (const int lamp : lamps) tap(numbered("view.hub.m1.d", lamp));
    waitForInput();
    settle();
  };
  const std::initializer_list<int> sides = {1, 3, 4, 6, 7, 9};
  for (const bool read : {false, true}) {
    SCOPED_TRACE(read ? "read" : "unread");
    save["N110011Clue_saw"] = read;
    save["clueArr"] = {game10::Page::Lamps, ""};
    returnWith(save);
    play("at f9 spot 1");
    light(sides);
    if (!read) {
      EXPECT_EQ(clip("view.hub.m1.d1").frame(), 2) << "the lamps stay lit";
      continue;
    }
    light({1, 2, 3, 4, 6, 7, 8, 9});
    light({3, 6, 9});
    light(sides);
    EXPECT_TRUE(flag("puzzlesolved7"));
    EXPECT_THAT(game().record().clueArr, testing::IsEmpty()) << "its page leaves the book";
    waitForInput();
    tap("view.hub.m1.pt1");
    waitForInput();
    EXPECT_TRUE(game().bar().holds(Item::Key));
  }
}

/// Along the walkthrough the bar is fullest once the yellow photograph is taken: thirty items, held
/// for real rather than written into a save. Whenever it is fuller than ever, every one of them can
/// be scrolled into view and tapped.
TEST_F(Game10Test, TheFullestBarOfTheWalkReachesEachOfItsItems) {
  std::size_t most = 0;
  std::string fullest;
  for (std::size_t step = 1; step <= walkthrough.steps.size(); ++step) {
    runner.playBefore(step);
    const std::vector<int> held = game().record().array;
    if (held.size() <= most) continue;
    most = held.size();
    fullest = walkthrough.steps[step - 1].done.text;
    for (const int item : held) EXPECT_TRUE(canTap(bringIntoView(item))) << item << ", " << fullest;
  }
  EXPECT_EQ(most, 30U);
  EXPECT_EQ(fullest, "photo4_taken");
}

/// With the bar at its fullest, a used item's slot must not stay over a place further down.
TEST_F(Game10Test, AnItemUsedFromTheFullestBarLeavesNoSlotBehind) {
  playThrough("photo4_taken");
  ASSERT_EQ(game().record().array.size(), 30U);
  playThrough("plate5_hitted");
  ASSERT_FALSE(holds(Item::ThirdPlate));
  const Clip& spent = clip("pannals.window.content.md" + std::to_string(Item::ThirdPlate));
  const double window = clip("pannals.window").stageBounds().height;
  EXPECT_GT(spent.y(), clip("pannals.window.content.nn71").y() + window)
      << "out of sight at the far end too";
}

// The bow, the seed bowl and the horned skull held large; the hall's mirrors; the kitchen's cake
// and its stick place; the still room's cauldron.

class Game10Play : public Game10Test {
 protected:
  game10::MyVar10& vars() { return static_cast<game10::MyVar10&>(game().record()); }
  /// Kills the app in the view shown, and comes back to it with these changes to its save.
  void returnChanging(const Json& changes) {
    background();
    Json save = saved();
    for (const auto& change : changes.items()) save[change.key()] = change.value();
    returnWith(save);
  }
  /// The same, in another view, whether or not the player could get there yet.
  void returnTo(const std::string& view, Json changes) {
    play("at main");
    changes["lastFrame"] = game().frameNumber(view);
    returnChanging(changes);
  }
};

class Game10BowTest : public Game10Play {
 protected:
  /// In the parlour with the bow and its arrow, and the parlour's seed jar open.
  void holdTheBowBesideTheJar() {
    play("at f1");
    background();
    Json save = saved();
    save["bow_taken"] = save["arrow_taken"] = true;
    save["array"] = {Item::Bow, Item::Arrow};
    save["TopCount"] = 3;
    save["HitClip"] = true;
    returnWith(save);
    ASSERT_TRUE(flag("HitClip"));
    tap(bringIntoView(Item::Bow));
    ASSERT_EQ(clip("panel").frame(), game10::PanelFrame::Bow);
    use(Item::Arrow, "panel.content.mc1");
    ASSERT_TRUE(clip("panel.content.n1").visible());
  }

  Point mark() { return clip("panel.content.green").stageBounds().centre(); }
  double lowestPointOfTheString() {
    double lowest = 0;
    for (const Line& line : clip("panel.content.string").lines()) {
      lowest = std::max({lowest, line.from.y, line.to.y});
    }
    return lowest;
  }
};

TEST_F(Game10BowTest, TheStringFollowsTheArrowDownAndSpringsBackWhenLetGo) {
  holdTheBowBesideTheJar();
  const Point home = clip("panel.content.n1").position();
  const double ends = clip("panel.content.t1").y();
  EXPECT_DOUBLE_EQ(lowestPointOfTheString(), ends) << "straight at rest";
  press("panel.content.n1");
  slideTo({home.x, ends - 30}, 100ms);
  EXPECT_EQ(clip("panel.content.n1").position(), home) << "above its ends the string stays";
  slideTo({home.x, (ends + mark().y) / 2}, 200ms);
  EXPECT_GT(clip("panel.content.n1").y(), home.y + 20);
  EXPECT_GT(lowestPointOfTheString(), ends + 20) << "drawn with the arrow";
  release();
  EXPECT_EQ(clip("panel.content.n1").position(), home);
  EXPECT_DOUBLE_EQ(lowestPointOfTheString(), ends);
  EXPECT_FALSE(flag("puzzlesolved13"));
  EXPECT_FALSE(inputLocked());
}

/// The arrow leaves the string as soon as it reaches the mark, and from then on nothing may close
/// the bow, which would lose the arrow. Its flight leads to the chapel, leaving behind nothing that
/// was open: the parlour's jar does not open again on the way back.
TEST_F(Game10BowTest, TheShotTakesThePlayerToTheChapelAndLeavesNothingOpenBehind) {
  holdTheBowBesideTheJar();
  press("panel.content.n1");
  slideTo(mark(), 200ms);
  EXPECT_TRUE(inputLocked()) << "as the arrow is loosed";
  release();
  tapOver("panel.btn");
  waitUntil([this] { return game().label() == "f7"; }, "the chapel");
  EXPECT_TRUE(isSo("puzzlesolved13 !has:bow !has:arrow !InerCount !TopCount !HitClip"));
  waitForInput();
  tap("next_bg");
  waitForInput();
  ASSERT_EQ(game().label(), "f1");
  EXPECT_TRUE(isSo("!HitClip view.hub.m3@1"));
  EXPECT_TRUE(canTap("next_bg"));
}

/// Shot from the chapel itself, the player stays there, and the red box springs open before their
/// eyes rather than on their next visit.
TEST_F(Game10Play, AShotFromTheChapelSpringsItsBoxAtOnce) {
  returnTo(
      "f7",
      {{"bow_taken", true}, {"arrow_taken", true}, {"arrow_hitted", true}, {"array", {Item::Bow}}});
  tap(bringIntoView(Item::Bow));
  press("panel.content.n1");
  slideTo(clip("panel.content.green").stageBounds().centre(), 200ms);
  release();
  waitUntil([this] { return flag("puzzlesolved13") && !inputLocked(); }, "the shot");
  EXPECT_EQ(game().label(), "f7");
  waitForInput();
  EXPECT_TRUE(flag("open7"));
  tap("view.redBox.pt1");
  waitForInput();
  EXPECT_TRUE(isSo("red4_taken has:redberries"));
}

/// A game left while the arrow is on its way keeps it: before it flies it lies on the string again,
/// and once it flies the bow is spent and nothing else is lost.
TEST_F(Game10BowTest, AShotIsThePlayersAsTheStringTouchesItsMark) {
  holdTheBowBesideTheJar();
  press("panel.content.n1");
  slideTo(mark(), 200ms);
  EXPECT_TRUE(flag("puzzlesolved13")) << "before the arrow has left the string";
  background();
  killAndReturn();
  waitForInput();
  if (canTap("panel.btn")) tap("panel.btn");
  EXPECT_TRUE(isSo("puzzlesolved13 !has:bow !has:arrow !InerCount"));
}

TEST_F(Game10Play, TheBowlsMilkLeavesTheCauldronReadyForTheStew) {
  play("at f9");
  returnChanging({{"ivory1_hitted", true},
                  {"ivory2_hitted", true},
                  {"ivory1_taken", true},
                  {"ivory2_taken", true},
                  {"bowl_taken", true},
                  {"array", {Item::Bowl}}});
  ASSERT_EQ(clip("view.hub.cauldron").frame(), 2);
  use(Item::Bowl, "view.hub.cauldron.mc1");
  waitForInput();
  EXPECT_TRUE(flag("bowl_hitted"));
  EXPECT_FALSE(holds(Item::Bowl));
  EXPECT_EQ(clip("view.hub.cauldron").frame(), 3) << "without leaving the room";
  EXPECT_TRUE(canTap("view.hub.cauldron.mc3"));
}

/// Once the stick has worked on the mirror, the mirror opens on its last frame, where the eye
/// still stands until it is taken.
TEST_F(Game10Play, TheMirrorsEyeOutlastsTheStick) {
  play("at f1");
  returnChanging({{"magic6_hitted", true}, {"magicstick_taken", true}});
  play("at f1 spot 2");
  EXPECT_EQ(clip("view.hub.m2").frame(), 25);
  ASSERT_TRUE(canTap("view.hub.m2.eye"));
  ASSERT_TRUE(canTap("view.hub.m2.pt1"));
  tap("view.hub.m2.eye");
  EXPECT_TRUE(flag("eye2_taken"));
  EXPECT_EQ(number("EyeCount"), 1);
  EXPECT_TRUE(flag("HitClip")) << "the hand is still there";
  tap("view.hub.m2.pt1");
  waitForInput();
  EXPECT_TRUE(holds(Item::ThirdHand));
  EXPECT_FALSE(flag("HitClip"));
  EXPECT_THAT(vars().MArr2, testing::Not(testing::Contains(2)));
}

/// The eye glows in the mirror from the first look, and is taken then, before the stick.
TEST_F(Game10Play, TheMirrorsEyeIsTakenBeforeTheStickHasWorked) {
  play("at f1 spot 2");
  ASSERT_EQ(clip("view.hub.m2").frame(), 2);
  tap("view.hub.m2.eye");
  EXPECT_TRUE(flag("eye2_taken"));
  waitForInput();
  EXPECT_TRUE(canTap("view.hub.m2.mc1")) << "the stick's place waits";
}

struct OpenCloseUp {
  const char* view;
  int spot;
  const char* closeUp;
  const char* closer;
};

class Game10ResumeTest : public Game10Play, public testing::WithParamInterface<OpenCloseUp> {};

/// A game saved with a close-up open comes back with it open, and with the way to close it.
TEST_P(Game10ResumeTest, AResumedCloseUpCanBeClosed) {
  const OpenCloseUp& open = GetParam();
  returnTo(open.view, {{"TopCount", open.spot}, {"HitClip", true}});
  ASSERT_EQ(game().label(), open.view);
  EXPECT_GE(clip(open.closeUp).frame(), 2);
  EXPECT_FALSE(inputLocked());
  EXPECT_TRUE(canTap(open.closer));
  EXPECT_FALSE(clip("Right_btn").visible() || clip("Left_btn").visible() ||
               clip("next_bg").visible())
      << "the arrows and the way back wait";
  tap(open.closer);
  waitForInput();
  EXPECT_TRUE(isSo(std::string(open.closeUp) + "@1 !HitClip !TopCount"));
}

INSTANTIATE_TEST_SUITE_P(Hubs, Game10ResumeTest,
                         testing::Values(OpenCloseUp{"main", 2, "view.dor.m2", "view.Down_btn"},
                                         OpenCloseUp{"f1", 3, "view.hub.m3", "Down_btn"},
                                         OpenCloseUp{"f2", 4, "view.dor.m4", "view.Down_btn"},
                                         OpenCloseUp{"f9", 1, "view.hub.m1", "Down_btn"},
                                         OpenCloseUp{"f11", 2, "view.hub.m2", "Down_btn"}),
                         [](const auto& param) { return std::string(param.param.view); });

/// An item held large over an open close-up comes back above it; each closes in turn, and the item
/// goes back into the bar.
TEST_F(Game10Play, AResumedItemCloseUpLiesOverTheRoomsAndClosesFirst) {
  play("at f1");
  returnChanging({{"TopCount", 3},
                  {"HitClip", true},
                  {"veg1_taken", true},
                  {"InerCount", game10::PanelFrame::Marrow},
                  {"array", Json::array()}});
  EXPECT_EQ(clip("panel").frame(), game10::PanelFrame::Marrow);
  EXPECT_FALSE(inputLocked());
  ASSERT_TRUE(canTap("panel.btn"));
  tap("panel.btn");
  EXPECT_TRUE(holds(Item::Marrow));
  EXPECT_TRUE(flag("HitClip"));
  tap("Down_btn");
  waitForInput();
  EXPECT_FALSE(flag("HitClip"));
  EXPECT_TRUE(canTap("next_bg"));
}

/// Everything the cake takes, held in the kitchen.
Json allTheCakesPieces() {
  Json save = {{"vennila_taken", true}, {"cake1_taken", true},  {"cake2_taken", true},
               {"choco1_taken", true},  {"choco2_taken", true}, {"black1_taken", true},
               {"black2_taken", true},  {"skull3_taken", true}, {"grey1_taken", true},
               {"grey2_taken", true},   {"grey3_taken", true},  {"fire_taken", true},
               {"ChocoCount", 2},       {"BlackCount", 2},      {"GreyCount", 3}};
  save["array"] = {Item::VanillaCake, Item::Sponge,     Item::SecondSponge, Item::Chocolate,
                   Item::BlackIcing,  Item::SugarSkull, Item::GreyIcing,    Item::Fire};
  return save;
}

class Game10CakeTest : public Game10Play {
 protected:
  static constexpr const char* kCake = "view.dor.m1.cake";

  void openTheCake(Json changes) {
    returnTo("f2", std::move(changes));
    play("at f2 spot 1 by view.dor.d1");
  }
  int stage() { return clip(kCake).frame(); }
  /// On the place of the stage shown; the stage shown then.
  int place(int item) {
    use(item, std::string(kCake) + numbered(".mc", stage()));
    waitForInput();
    return stage();
  }
  /// Built up to its candles.
  static Json upToItsCandles() {
    Json save = allTheCakesPieces();
    for (const char* done : {"whitecake_hitted", "cak1_hitted", "cak2_hitted", "choco1_hitted",
                             "choco2_hitted", "black1_hitted", "black2_hitted", "whiteSkull_hitted",
                             "grey1_hitted", "grey2_hitted", "grey3_hitted"}) {
      save[done] = true;
    }
    save["ChocoCount"] = save["BlackCount"] = save["GreyCount"] = 0;
    save["array"] = {Item::Fire};
    return save;
  }
};

TEST_F(Game10CakeTest, IsBuiltInTheOrderOfItsOutlines) {
  openTheCake(allTheCakesPieces());
  ASSERT_EQ(stage(), 1);
  place(Item::Sponge);
  EXPECT_TRUE(isSo("view.dor.m1.cake.cc@2-19 has:sponge")) << "not yet";
  settle();
  EXPECT_THAT(
      (std::vector{place(Item::VanillaCake), place(Item::SecondSponge), place(Item::Sponge)}),
      testing::ElementsAre(2, 2, 3))
      << "one sponge is not two";
  for (const int item : {Item::BlackIcing, Item::Chocolate, Item::Chocolate, Item::BlackIcing}) {
    place(item);
  }
  EXPECT_TRUE(isSo("!has:chocolate !has:blackicing view.dor.m1.cake@4"));
  place(Item::SugarSkull);
  place(Item::GreyIcing);
  EXPECT_EQ(number("GreyCount"), 2);
  place(Item::GreyIcing);
  place(Item::GreyIcing);
  EXPECT_TRUE(isSo("!has:greyicing view.dor.m1.cake@6"));
}

/// Whichever sponge goes in first lies on the vanilla cake, and the dark one ends over the light.
TEST_F(Game10CakeTest, TheDarkSpongeEndsOnTheLightWhicheverGoesInFirst) {
  for (const auto& [first, second] :
       {std::pair{Item::Sponge, Item::SecondSponge}, std::pair{Item::SecondSponge, Item::Sponge}}) {
    SCOPED_TRACE(first == Item::Sponge ? "light first" : "dark first");
    Json save = allTheCakesPieces();
    save["whitecake_hitted"] = save["cak1_hitted"] = save["cak2_hitted"] = false;
    openTheCake(save);
    place(Item::VanillaCake);
    place(first);
    const Clip& light = clip(std::string(kCake) + ".s1");
    const Clip& dark = clip(std::string(kCake) + ".s2");
    EXPECT_EQ(dark.y(), light.y());
    use(second, std::string(kCake) + ".mc2");
    EXPECT_LT(dark.y(), light.y());
    waitForInput();
    EXPECT_EQ(stage(), 3);
  }
}

/// The candles take the fire three times, and it stays in the bar for its other uses.
TEST_F(Game10CakeTest, ItsCandlesAreLitWithTheFire) {
  openTheCake(upToItsCandles());
  ASSERT_EQ(stage(), 6);
  std::vector<std::string> lit;
  while (stage() == 6 && lit.size() < 3) {
    place(Item::Fire);
    lit.push_back(isSo("has:fire") && !game().bar().selected(Item::Fire) ? "kept" : "gone");
  }
  EXPECT_THAT(lit, testing::ElementsAre("kept", "kept", "kept"));
  EXPECT_TRUE(isSo("fire14_hitted fire13_hitted fire12_hitted view.dor.m1.cake@7"));
  EXPECT_FALSE(clip(kCake).find("mc6")) << "nothing left to take";
  play("at f2");
  EXPECT_TRUE(isSo("view.dor.m1.copy@7")) << "the room shows it lit";
  play("at f2 spot 1 by view.dor.d1 fresh");
  EXPECT_EQ(stage(), 7);
}

class Game10StickTest : public Game10Play {
 protected:
  /// The cake is lit, the stick is held, and the bowl still stands on the kitchen floor.
  Json kitchenReadyForTheStick(bool lampHangs, bool cakeLit) {
    Json save = allTheCakesPieces();
    for (const char* done :
         {"whitecake_hitted", "cak1_hitted", "cak2_hitted", "choco1_hitted", "choco2_hitted",
          "black1_hitted", "black2_hitted", "whiteSkull_hitted", "grey1_hitted", "grey2_hitted",
          "grey3_hitted", "fire13_hitted", "fire14_hitted", "light_taken", "magicstick_taken"}) {
      save[done] = true;
    }
    save["fire12_hitted"] = cakeLit;
    save["light_hitted"] = lampHangs;
    save["ChocoCount"] = save["BlackCount"] = save["GreyCount"] = 0;
    save["array"] = {Item::MagicStick, Item::Fire};
    if (!lampHangs) save["array"].push_back(Item::Lamp);
    return save;
  }
};

TEST_F(Game10StickTest, TheHollowWakesOnlyOnceTheLampHangsAndTheCakeIsLit) {
  for (const auto& [lamp, cake] : {std::pair{true, false}, std::pair{false, true}}) {
    SCOPED_TRACE(lamp ? "the lamp" : "the cake");
    returnTo("f2", kitchenReadyForTheStick(lamp, cake));
    EXPECT_FALSE(canTap("view.dor.m5.mc1"));
  }
  use(Item::Lamp, "view.dor.lampHook.mc1");
  EXPECT_TRUE(canTap("view.dor.m5.mc1")) << "at once";
}

/// The stick's work ends with the hollow open on its bone, drawn at the room's scale: the rest of
/// the kitchen must wait until the bone is taken or the hollow closed.
TEST_F(Game10StickTest, TheStickLeavesTheHollowOpenOnItsBoneAndTheRoomWaits) {
  returnTo("f2", kitchenReadyForTheStick(true, true));
  use(Item::MagicStick, "view.dor.m5.mc1");
  waitForInput();
  EXPECT_TRUE(flag("magic5_hitted"));
  EXPECT_TRUE(holds(Item::MagicStick)) << "one use is left";
  EXPECT_EQ(number("TopCount"), 5);
  EXPECT_TRUE(flag("HitClip"));
  EXPECT_THAT(vars().MArr3,
              testing::AllOf(testing::Contains(5), testing::Not(testing::Contains(1))));
  EXPECT_TRUE(canTap("view.Down_btn"));
  EXPECT_FALSE(clip("Right_btn").visible());
  tapOver("view.dor.bowl.pt1");
  tapOver("view.dor.d2");
  EXPECT_FALSE(flag("bowl_taken")) << "beneath what is open";
  EXPECT_EQ(clip("view.dor.m2").frame(), 1);
  tap("view.dor.m5.pt1");
  waitForInput();
  EXPECT_TRUE(holds(Item::Bone));
  EXPECT_FALSE(flag("HitClip"));
  EXPECT_THAT(vars().MArr3, testing::Not(testing::Contains(5)));
  tap("view.dor.bowl.pt1");
  EXPECT_TRUE(flag("bowl_taken"));
}

/// The hall shows through its doors what the rooms beyond hold, as they stood when it was entered.
/// The buttons go into their slots in any order: the row of pictures waits for the fourth, also
/// when the yellow one, whose flag is the last of the four, goes in first.
TEST_F(Game10Play, TheButtonRowWaitsForAllFourButtonsInAnyOrder) {
  returnTo("f2", {{"but1_taken", true},
                  {"but2_taken", true},
                  {"but3_taken", true},
                  {"but4_taken", true},
                  {"array", {Item::Button1, Item::Button2, Item::Button4, Item::Button3}}});
  const std::string place = "at f2 spot 3 by view.dor.d3 \n use ";
  for (const std::string button : {"yellowbutton", "redbutton", "purplebutton"}) {
    play(place + button + " on view.dor.m3.mc1");
    waitForInput();
    EXPECT_TRUE(isSo("view.dor.m3@2 !has:" + button)) << button << ": the slots stay";
  }
  returnChanging({});
  play("at f2 spot 3 by view.dor.d3");
  EXPECT_TRUE(isSo("view.dor.m3@2")) << "three of four, resumed";
  play(place + "greenbutton on view.dor.m3.mc1");
  waitForInput();
  EXPECT_TRUE(isSo("view.dor.m3@3 but1_hitted but2_hitted but3_hitted but4_hitted !puzzlesolved9"));
}

/// The kitchen shows in its row above the oven each button set in its slot.
TEST_F(Game10Play, TheKitchenShowsTheButtonsSetInTheRow) {
  returnTo(
      "f2",
      {{"but1_taken", true}, {"but3_taken", true}, {"but1_hitted", true}, {"but3_hitted", true}});
  std::string shown;
  for (int k = 1; k <= 4; ++k) {
    if (clip(numbered("view.dor.m3.b", k)).visible()) shown += std::to_string(k);
  }
  EXPECT_EQ(shown, "13");
}

/// The pumpkin in the bar shows a face only once one is carved, not as soon as its lid is cut.
TEST_F(Game10Play, ThePumpkinInTheBarShowsItsFaceOnceCarved) {
  const auto showsAFace = [this](bool lidCut, bool carved) {
    returnTo("main", {{"pumpkin1_taken", true},
                      {"knife_taken", true},
                      {"knife2_hitted", lidCut},
                      {"knife3_hitted", carved},
                      {"array", {Item::Pumpkin, Item::Knife}}});
    return game().bar().slot(Item::Pumpkin)["f1"].visible();
  };
  EXPECT_FALSE(showsAFace(false, false));
  EXPECT_FALSE(showsAFace(true, false)) << "only the lid is cut";
  EXPECT_TRUE(showsAFace(true, true));
}

/// An item used up in its close-up is gone, even from a game left while it still showed there:
/// the carved pumpkin emptied of its berries does not come back open, nor into the bar.
TEST_F(Game10Play, AnItemUsedUpInItsCloseUpIsNotShownAgainOnResume) {
  const Json carved = {{"pumpkin1_taken", true},
                       {"knife_taken", true},
                       {"knife2_hitted", true},
                       {"knife3_hitted", true},
                       {"array", {Item::Pumpkin, Item::Knife}}};
  returnTo("main", carved);
  play("at item pumpkin");
  tap("panel.content.pt1");
  ASSERT_TRUE(flag("red3_taken"));
  killAndReturn();  // within its last look
  EXPECT_EQ(clip("panel").frame(), 1);
  EXPECT_FALSE(holds(Item::Pumpkin));
  EXPECT_TRUE(holds(Item::RedBerry));

  Json stale = carved;  // as a game left so used to be saved
  stale["red3_taken"] = true;
  stale["RedCount"] = 1;
  stale["InerCount"] = game10::PanelFrame::Pumpkin;
  stale["array"] = {Item::RedBerry, Item::Knife};
  returnTo("main", stale);
  EXPECT_EQ(clip("panel").frame(), 1);
  EXPECT_FALSE(flag("HitClip"));
  EXPECT_FALSE(holds(Item::Pumpkin));
}

/// The open matchbox gives its fire from the flame on its sleeve and from the matches in its drawer
/// alike.
TEST_F(Game10Play, TheMatchesGiveTheFireAsTheFlameOnTheBoxDoes) {
  for (const Point where : {Point{402, 250}, Point{660, 230}, Point{720, 280}}) {
    SCOPED_TRACE(where.x);
    returnTo("main", {{"matchbox_taken", true},
                      {"open4", true},
                      {"open5", true},
                      {"fire_taken", false},
                      {"array", {Item::Matchbox}}});
    play("at item matchbox");
    waitForInput();
    tapAt(where);
    waitForInput();
    EXPECT_TRUE(isSo("fire_taken has:fire !has:matchbox"));
  }
}

/// The broom sweeps the dust wherever it lies: on the floor, or on the moon box that it hides.
TEST_F(Game10Play, TheBroomSweepsTheDustOnTheFloorOrOnTheBox) {
  for (const Point where : {Point{540, 404}, Point{710, 72}}) {
    SCOPED_TRACE(where.y);
    returnTo("f1", {{"broom_taken", true},
                    {"broom_hitted", false},
                    {"MArr2", {"", 2, 3}},
                    {"array", {Item::Broom}}});
    waitForInput();
    tapAt(where);
    EXPECT_FALSE(flag("broom_hitted")) << "not without the broom";
    select(Item::Broom);
    tapAt(where);
    waitForInput();
    EXPECT_TRUE(isSo("broom_hitted !has:broom"));
    EXPECT_FALSE(clip("view.hub.m1.dust").visible()) << "the box is swept clean";
  }
}

TEST_F(Game10Play, TheHallShowsWhatItsRoomsHold) {
  const auto glimpses = [this] {
    return "cradle " + std::to_string(clip("view.dor.nurseryCradle").frame()) +
           (clip("view.dor.nurseryWant").visible() ? ", wants the baby" : "");
  };
  const std::pair<Json, std::string> rooms[] = {
      {Json::object(), "cradle 1, wants the baby"},
      {{{"baby_taken", true}, {"baby_hitted", true}}, "cradle 2"},
      {{{"baby_taken", true},
        {"baby_hitted", true},
        {"hand1_taken", true},
        {"red1_taken", true},
        {"RedCount", 1},
        {"array", {Item::FirstHand, Item::RedBerry}}},
       "cradle 3"}};
  for (const auto& [changes, shown] : rooms) {
    returnTo("main", changes);
    EXPECT_EQ(glimpses(), shown) << changes.dump();
  }
  EXPECT_FALSE(clip("view.dor.portrait").inputEnabled());
  EXPECT_TRUE(canTap("view.dor.mv3")) << "the glimpse lets taps through to its door";
}

TEST_F(Game10Test, PlaysFromTheStartThroughTheBowShot) {
  playThrough("red4_taken");
  EXPECT_EQ(game().label(), "f7");
  EXPECT_TRUE(isSo("puzzlesolved13 open7 !has:bow !has:arrow has:redberries"));
}

TEST_F(Game10Play, TheCauldronTakesOnlyWhatItsStageShows) {
  returnTo("f9", {{"ivory1_taken", true},
                  {"ivory2_taken", true},
                  {"IvoryCount", 2},
                  {"bowl_taken", true},
                  {"array", {Item::Ivory, Item::Bowl}}});
  const std::string cauldron = "view.hub.cauldron";
  use(Item::Bowl, cauldron + ".mc2");
  EXPECT_GE(clip(cauldron + ".cc").frame(), 2) << "refused";
  EXPECT_TRUE(holds(Item::Bowl));
  settle();
  use(Item::Ivory, cauldron + ".mc2");
  waitForInput();
  EXPECT_EQ(number("IvoryCount"), 1);
  EXPECT_EQ(clip(cauldron).frame(), 1);
  use(Item::Ivory, cauldron + ".mc2");
  waitForInput();
  EXPECT_FALSE(holds(Item::Ivory));
  EXPECT_EQ(clip(cauldron).frame(), 2);
}

/// The stew goes in in any order, and the cauldron boils only with the seventh.
TEST_F(Game10Play, TheCauldronBoilsWithTheLastOfTheStewAndGivesTheStick) {
  returnTo("f9", {{"ivory1_taken", true},
                  {"ivory2_taken", true},
                  {"ivory1_hitted", true},
                  {"ivory2_hitted", true},
                  {"bowl_taken", true},
                  {"bowl_hitted", true},
                  {"red1_taken", true},
                  {"red2_taken", true},
                  {"red3_taken", true},
                  {"red4_taken", true},
                  {"RedCount", 4},
                  {"brains_taken", true},
                  {"pumps_taken", true},
                  {"cucu_taken", true},
                  {"array", {Item::RedBerry, Item::Brains, Item::Pumps, Item::Cucumber}}});
  const std::string cauldron = "view.hub.cauldron";
  ASSERT_EQ(clip(cauldron).frame(), 3);
  std::vector<int> stages;
  for (const int item : {Item::RedBerry, Item::Brains, Item::RedBerry, Item::Pumps, Item::RedBerry,
                         Item::Cucumber}) {
    use(item, cauldron + ".mc3");
    waitForInput();
    stages.push_back(clip(cauldron).frame());
  }
  EXPECT_THAT(stages, testing::Each(3)) << "until the seventh";
  EXPECT_EQ(number("RedCount"), 1);
  use(Item::RedBerry, cauldron + ".mc3");
  settle();
  EXPECT_EQ(clip(cauldron).frame(), clip(cauldron).frameNumber("a2"));
  tap(cauldron + ".pt1");
  tap(cauldron + ".pt2");
  EXPECT_TRUE(isSo("red4_hitted magicstick_taken has:magicstick clue2_clicked"));
  EXPECT_EQ(game().record().clueArr.front(), game10::Page::Buttons);
}

/// What goes into the stew floats in the cauldron's mouth, and is still there when the still room
/// is entered again; what has not gone in shows nothing.
TEST_F(Game10Play, TheCauldronShowsWhatHasGoneIntoTheStew) {
  returnTo("f9", {{"ivory1_taken", true},
                  {"ivory2_taken", true},
                  {"ivory1_hitted", true},
                  {"ivory2_hitted", true},
                  {"bowl_taken", true},
                  {"bowl_hitted", true},
                  {"red1_taken", true},
                  {"red2_taken", true},
                  {"RedCount", 2},
                  {"brains_taken", true},
                  {"array", {Item::RedBerry, Item::Brains}}});
  const std::string cauldron = "view.hub.cauldron";
  const Rect mouth = clip(cauldron + ".mc3").stageBounds();
  // Shown, and nothing in it faded away.
  const std::function<bool(const Clip&)> seen = [&seen](const Clip& piece) {
    return piece.visible() && piece.pose().alpha > 0.5 &&
           std::ranges::all_of(piece.children(),
                               [&seen](const auto& child) { return seen(*child); });
  };
  const auto expectInTheStew = [&](const std::string& in, const std::string& out) {
    for (const std::string& name : words(in)) {
      const Clip& piece = clip(cauldron + "." + name);
      const Rect shown = piece.stageBounds();
      EXPECT_TRUE(seen(piece) && !shown.empty() && mouth.contains(shown.centre())) << name;
    }
    for (const std::string& name : words(out)) {
      EXPECT_TRUE(clip(cauldron + "." + name).stageBounds().empty()) << name;
    }
  };
  expectInTheStew("", "r1 r2 r3 r4 v1 v2 v3");
  use(Item::Brains, cauldron + ".mc3");
  waitForInput();
  use(Item::RedBerry, cauldron + ".mc3");
  waitForInput();
  expectInTheStew("v1 r1", "r2 r3 r4 v2 v3");
  background();
  returnWith(saved());
  SCOPED_TRACE("entered again");
  expectInTheStew("v1 r1", "r2 r3 r4 v2 v3");
}

/// The seed bowl keeps what has gone into it when it is put away half full, and gives its page
/// when both seeds are in.
/// The wheels' arrow buttons turn them a step at a time, and opening the door by them alone is
/// the same as by a drag: each wheel on its own notch, then the door.
TEST_F(Game10Play, TheWheelsTurnByTheirButtonsToTheirNotches) {
  returnTo("f11", {{"wheel_hitted", true}, {"CLOSEClue_saw", true}, {"knife_taken", true}});
  play("at f11 spot 2");
  const std::string puzzle = "view.hub.m2.puzzle.";
  ASSERT_TRUE(clip(puzzle + "wheel1").visible());
  tap(puzzle + "on1");
  EXPECT_NEAR(clip(puzzle + "wheel1").pose().rotation, 15, 1e-6) << "a step on, clockwise";
  EXPECT_NEAR(clip(puzzle + "wheel2").pose().rotation, 0, 1e-6) << "the other stays";
  for (int step = 0; step < 7; ++step) tap(puzzle + "back1");
  EXPECT_NEAR(clip(puzzle + "wheel1").pose().rotation, -90, 1e-6);
  EXPECT_FALSE(flag("puzzlesolved11")) << "the right wheel is still off its notch";
  for (int step = 0; step < 6; ++step) tap(puzzle + "on2");
  waitForInput();
  EXPECT_TRUE(flag("puzzlesolved11"));
  wait(2s);
  EXPECT_EQ(clip("view.hub.dor1").frame(), clip("view.hub.dor1").frameCount()) << "the door opens";
}

TEST_F(Game10Play, TheSeedBowlFillsInTheOrderOfItsOutlines) {
  returnTo("f8", {{"splate_taken", true},
                  {"car_taken", true},
                  {"greencucu_taken", true},
                  {"berry_taken", true},
                  {"seed1_taken", true},
                  {"seed2_taken", true},
                  {"array",
                   {Item::SeedBowl, Item::CarrotSlices, Item::Gherkin, Item::Berry, Item::FirstSeed,
                    Item::SecondSeed}}});
  tap(bringIntoView(Item::SeedBowl));
  ASSERT_EQ(clip("panel").frame(), game10::PanelFrame::SeedBowl);
  use(Item::Gherkin, "panel.content.mc1");
  EXPECT_TRUE(isSo("has:gherkin panel.content@1")) << "not yet";
  use(Item::CarrotSlices, "panel.content.mc1");
  use(Item::Gherkin, "panel.content.mc2");
  use(Item::Berry, "panel.content.mc3");
  use(Item::SecondSeed, "panel.content.mc4");
  tap("panel.btn");
  EXPECT_TRUE(isSo("has:seedbowl"));
  tap(bringIntoView(Item::SeedBowl));
  EXPECT_TRUE(isSo("panel.content@4 panel.content.s2@2 panel.content.s1@1")) << "as it was left";
  use(Item::FirstSeed, "panel.content.mc4");
  settle();
  EXPECT_EQ(clip("panel.content").frame(), 28);
  tap("panel.content.pt1");
  waitForInput();
  EXPECT_TRUE(isSo("clue4_clicked !InerCount !has:seedbowl"));
  EXPECT_EQ(game().record().clueArr.front(), game10::Page::SecondDials);
}

TEST_F(Game10Play, TheHornedSkullTakesAnEyeInEachSocketAndGivesTheSugarSkull) {
  returnTo("f5", {{"skull2_taken", true},
                  {"eye1_taken", true},
                  {"eye2_taken", true},
                  {"EyeCount", 2},
                  {"array", {Item::HornedSkull, Item::Eye}}});
  tap(bringIntoView(Item::HornedSkull));
  use(Item::Eye, "panel.content.mc1");
  EXPECT_EQ(number("EyeCount"), 1);
  EXPECT_EQ(clip("panel.content").frame(), 2);
  use(Item::Eye, "panel.content.mc2");
  EXPECT_FALSE(holds(Item::Eye));
  tap("panel.content.pt1");
  waitForInput();
  EXPECT_TRUE(holds(Item::SugarSkull));
  EXPECT_FALSE(holds(Item::HornedSkull));
  EXPECT_EQ(number("InerCount"), 0);
}

// The dining hall.

constexpr int kDiningHall = 7;

/// A save that resumes in the dining hall, with these flags set.
Json savedInTheDiningHall(Game10Test& test, std::initializer_list<const char*> flags) {
  test.play("at main");
  test.background();
  Json save = test.saved();
  save["lastFrame"] = kDiningHall;
  for (const char* flag : flags) save[flag] = true;
  return save;
}

/// The final page shows, and stays, and nothing of the game goes on behind it.
void expectTheEndOnceAndForAll(Game10Test& test) {
  test.waitUntil([&test] { return test.onFinalPage(); }, "the final page");
  EXPECT_EQ(test.game().find("view"), nullptr) << "the hall is gone";
  EXPECT_FALSE(test.game().overlays().anyOpen());
  EXPECT_TRUE(test.canTap("again_btn"));
  const int score = test.game().score;
  test.wait(3s);
  EXPECT_TRUE(test.onFinalPage());
  EXPECT_EQ(test.game().score, score) << "counted once";
  EXPECT_FALSE(test.flag("dollghost_hitted")) << "the game is over, and forgotten";
  test.background();
  EXPECT_TRUE(test.saved().is_null() || test.saved().empty()) << "nothing is saved after the end";
  test.foreground();
}

/// The ghost of the doll takes its seat, and the game ends at the end of what follows. Left and
/// resumed meanwhile, it ends as soon as the hall shows again, and only once.
TEST_F(Game10Test, ResumedDuringTheFinalAnimationTheGameEndsOnceAndForAll) {
  Json save = savedInTheDiningHall(*this, {"dollghost_taken", "photo4_taken", "photo3_hitted"});
  save["array"] = {Item::DollGhost};
  returnWith(save);
  play("at f3 spot 9 by view.hub.d9");
  use(Item::DollGhost, "view.hub.m9.mc1");
  wait(1s);
  ASSERT_FALSE(onFinalPage()) << "the feast is still being laid";
  ASSERT_TRUE(flag("dollghost_hitted"));
  background();
  const Json during = saved();
  ASSERT_TRUE(during.value("dollghost_hitted", false));

  Json open = during;  // as if the chair's close-up had been saved open as well
  open["TopCount"] = 9;
  open["HitClip"] = true;
  open["MArr4"] = {"", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (const Json& resumed : {during, open}) {
    SCOPED_TRACE(resumed["TopCount"].dump());
    returnWith(resumed);
    expectTheEndOnceAndForAll(*this);
  }
}

/// The drawers' guard is not saved, and is not the hall's: whatever left it set, the cupboard
/// shown again takes taps.
TEST_F(Game10Test, TheCupboardShownAgainOpensWhateverWasLeftOpenBefore) {
  Json save = savedInTheDiningHall(
      *this, {"candle1_taken", "candle2_taken", "candle1_hitted", "candle2_hitted", "fire_taken",
              "fire1_hitted", "fire2_hitted", "fire3_hitted", "fire4_hitted", "fire5_hitted",
              "fire6_hitted", "fire7_hitted", "fire8_hitted"});
  save["array"] = {Item::Fire};
  returnWith(save);
  const auto guard = [this]() -> bool& {
    return static_cast<game10::MyVar10&>(game().record()).FdClip;
  };
  const std::string cupboard = "view.hub.m1.candelabra.cupboard.dor";
  play("at f3 spot 1 by view.hub.d1");
  tap(cupboard + ".d2");
  waitForInput();
  ASSERT_TRUE(guard());
  tap("view.hub.m1.candelabra.cupboard.Down_btn");
  waitForInput();
  EXPECT_FALSE(guard());
  tap("Down_btn");
  waitForInput();

  guard() = true;
  play("at f3 spot 1 by view.hub.d1");
  tap(cupboard + ".d3");
  tap(cupboard + ".m3.pt1");
  waitForInput();
  EXPECT_TRUE(holds(Item::SecondPlate));
  EXPECT_FALSE(guard());
  EXPECT_TRUE(canTap(cupboard + ".d2")) << "the others open still";
}

/// A drawer of the cupboard once emptied is shown pulled out, also when the cupboard is shown
/// again.
TEST_F(Game10Test, TheCupboardShowsItsEmptiedDrawersOpen) {
  Json save = savedInTheDiningHall(
      *this, {"candle1_taken", "candle2_taken", "candle1_hitted", "candle2_hitted", "fire_taken",
              "fire1_hitted", "fire2_hitted", "fire3_hitted", "fire4_hitted", "fire5_hitted",
              "fire6_hitted", "fire7_hitted", "fire8_hitted"});
  save["array"] = {Item::Fire};
  returnWith(save);
  const std::string cupboard = "view.hub.m1.candelabra.cupboard.dor";
  const auto emptied = [this, &cupboard] {
    std::string shown;
    for (int k = 1; k <= 6; ++k) {
      if (clip(numbered(cupboard + ".m", k) + ".emptied").visible()) shown += std::to_string(k);
    }
    return shown;
  };
  play("at f3 spot 1 by view.hub.d1");
  EXPECT_EQ(emptied(), "");
  for (const int k : {4, 2}) {
    tap(numbered(cupboard + ".d", k));
    tap(numbered(cupboard + ".m", k) + ".pt1");
    waitForInput();
  }
  EXPECT_EQ(emptied(), "24");
  background();
  returnWith(saved());
  play("at f3 spot 1 by view.hub.d1");
  EXPECT_EQ(emptied(), "24") << "restored";
}

/// The bells, the Z of stones and the star lock open to their answers once their clue has been
/// seen, and take their pages out of the book.
TEST_F(Game10Test, TheHallsLocksOpenToTheirAnswersAfterTheirClues) {
  struct Case {
    const char* lock;
    int spot;
    const char* clue;
    int page;  // 0 for none
    bool seen;
    std::vector<std::string> taps;
    const char* solved;
    bool opens;
  };
  const std::vector<std::string> bells = {"m3", "m3", "m1", "m4", "m4", "m2"};
  std::vector<std::string> bellsTwice = bells;
  bellsTwice.insert(bellsTwice.end(), bells.begin(), bells.end());
  const std::vector<std::string> z = {"m1",  "m2",  "m3",  "m4",  "m7",
                                      "m10", "m13", "m14", "m15", "m16"};
  std::vector<std::string> zSpoilt = z;
  zSpoilt.insert(zSpoilt.begin(), "m6");
  const Case cases[] = {
      {"bells", 7, "N8589Clue_saw", game10::Page::Sequence, true, bells, "puzzlesolved10", true},
      {"bells turned about",
       7,
       "N8589Clue_saw",
       game10::Page::Sequence,
       true,
       {"m4", "m4", "m1", "m3", "m3", "m2"},
       "puzzlesolved10",
       true},
      {"bells unread", 7, "N8589Clue_saw", game10::Page::Sequence, false, bellsTwice,
       "puzzlesolved10", false},
      {"Z", 4, "ZClue_saw", 0, true, z, "puzzlesolved3", true},
      {"Z unseen", 4, "ZClue_saw", 0, false, z, "puzzlesolved3", false},
      {"Z with a stone too many", 4, "ZClue_saw", 0, true, zSpoilt, "puzzlesolved3", false},
      {"star",
       5,
       "N1437Clue_saw",
       game10::Page::SecondDials,
       true,
       {"d1", "d2", "d2", "d2", "d2", "d3", "d3", "d3", "d4", "d4", "d4", "d4", "d4", "d4", "d4"},
       "puzzlesolved5",
       true},
      {"star turned past",
       5,
       "N1437Clue_saw",
       game10::Page::SecondDials,
       true,
       {"d1", "d1", "d2", "d2", "d2", "d2", "d3", "d3", "d3", "d4", "d4", "d4", "d4", "d4", "d4",
        "d4"},
       "puzzlesolved5",
       false},
  };
  const Json fresh = savedInTheDiningHall(*this, {});
  for (const Case& lock : cases) {
    SCOPED_TRACE(lock.lock);
    Json save = fresh;
    save[lock.clue] = lock.seen;
    if (lock.page != 0) save["clueArr"] = {lock.page, ""};
    returnWith(save);
    const std::string closeUp = numbered("view.hub.m", lock.spot);
    play("at f3 spot " + std::to_string(lock.spot) + " by " + numbered("view.hub.d", lock.spot));
    for (const std::string& part : lock.taps) tap(closeUp + "." + part);
    waitForInput();
    settle();
    EXPECT_EQ(flag(lock.solved), lock.opens);
    if (lock.page != 0) {
      EXPECT_EQ(game().record().clueArr.empty(), lock.opens) << "the page leaves the book";
    }
  }
}

/// A rung bell answers: it swings and comes to rest again, and the next can be rung at once.
TEST_F(Game10Test, ARungBellSwingsAndComesToRest) {
  Json save = savedInTheDiningHall(*this, {"N8589Clue_saw"});
  save["clueArr"] = {game10::Page::Sequence, ""};
  returnWith(save);
  play("at f3 spot 7 by view.hub.d7");
  const std::string bell = "view.hub.m7.m3";
  tap(bell);
  wait(100ms);
  EXPECT_GT(clip(bell).frame(), 1) << "it swings";
  EXPECT_FALSE(inputLocked()) << "the next may be rung";
  wait(1s);
  EXPECT_EQ(clip(bell).frame(), clip(bell).frameCount()) << "at rest";
  for (const char* next : {"m3", "m1", "m4", "m4", "m2"}) tap(std::string("view.hub.m7.") + next);
  waitForInput();
  EXPECT_TRUE(flag("puzzlesolved10"));
}

/// Each photograph goes to its own opening, whatever the order in which they are set in.
TEST_F(Game10Test, ThePhotosGoEachToItsOwnPlace) {
  Json save =
      savedInTheDiningHall(*this, {"photo1_taken", "photo2_taken", "photo3_taken", "photo4_taken"});
  save["array"] = {Item::ThirdPhoto, Item::FirstPhoto, Item::FourthPhoto, Item::SecondPhoto};
  returnWith(save);
  const std::string frame = "view.hub.m3.frame";
  play("at f3 spot 3 by view.hub.d3");
  tap(frame + ".mc");
  const std::pair<int, int> placed[] = {
      {Item::SecondPhoto, 4}, {Item::ThirdPhoto, 1}, {Item::FourthPhoto, 3}};
  for (const auto& [photo, opening] : placed) {
    use(photo, frame + ".mc1");
    settle();
    EXPECT_EQ(clip(numbered(frame + ".s", opening)).frame(), 13) << photo << " in its own place";
  }
  EXPECT_EQ(clip(frame).frame(), 2) << "the row shows only once all four are in";
  use(Item::FirstPhoto, frame + ".mc1");
  settle();
  EXPECT_EQ(clip(frame).frame(), 3);
}

/// Exchanges two tiles of the photo row; a first of 0 is one chosen already.
void exchange(Game10Test& test, int first, int second) {
  const std::string row = "view.hub.m3.frame.m";
  if (first != 0) test.tap(numbered(row, first));
  test.tap(numbered(row, second));
  test.waitForInput();
}

/// Resumes with the four photographs in the frame, the frame page read or not, and turns the row
/// round to the page's order: green, yellow, red, blue.
void turnThePhotoRowRound(Game10Test& test, bool pageRead) {
  Json save = savedInTheDiningHall(
      test, {"photo1_taken", "photo2_taken", "photo3_taken", "photo4_taken", "photo1_hitted",
             "photo2_hitted", "photo3_hitted", "photo4_hitted", "clue7_clicked"});
  save["clueArr"] = {game10::Page::Photos, ""};
  save["NRGBYClue_saw"] = pageRead;
  test.returnWith(save);
  const std::string frame = "view.hub.m3.frame";
  test.play("at f3 spot 3 by view.hub.d3");
  test.tap(frame + ".mc");
  ASSERT_EQ(test.clip(frame).frame(), 3) << "all four are in";
  test.tap(frame + ".m1");
  test.tap(frame +
           ".m3");  // no neighbour of the first: nothing happens, and the first stays chosen
  exchange(test, 0, 2);
  EXPECT_EQ(test.clip(frame + ".m1").frame(), 2);
  EXPECT_EQ(test.clip(frame + ".m3").frame(), 3);
  for (const auto& [first, second] : {std::pair{2, 3}, {3, 4}, {1, 2}, {2, 3}, {1, 2}}) {
    exchange(test, first, second);
  }
}

TEST_F(Game10Test, ThePhotoRowInThePagesOrderOpensNothingBeforeThePageIsRead) {
  turnThePhotoRowRound(*this, false);
  EXPECT_EQ(clip("view.hub.m3.frame.m1").frame(), 4) << "in the page's order";
  EXPECT_FALSE(flag("puzzlesolved8"));
  EXPECT_FALSE(game().record().clueArr.empty());
}

TEST_F(Game10Test, ThePhotoRowInThePagesOrderOpensOnceThePageIsRead) {
  turnThePhotoRowRound(*this, true);
  EXPECT_TRUE(flag("puzzlesolved8"));
  EXPECT_THAT(game().record().clueArr, testing::IsEmpty()) << "its page leaves the book";
  waitForInput();
  tap("view.hub.m3.frame.pt1");
  waitForInput();
  EXPECT_TRUE(holds(Item::SecondSponge));
}

/// A save in which the candelabra burns, and all but the white plate and the ivory icing of its
/// close-up are taken.
Json savedWithTheCandelabraAlmostEmpty(Game10Test& test) {
  Json save = savedInTheDiningHall(
      test, {"candle1_taken", "candle2_taken", "candle1_hitted", "candle2_hitted", "fire_taken",
             "fire1_hitted",  "fire2_hitted",  "fire3_hitted",   "fire4_hitted",   "fire5_hitted",
             "fire6_hitted",  "fire7_hitted",  "fire8_hitted",   "yellow_taken",   "plate1_taken",
             "plate2_taken",  "plate3_taken",  "plate4_taken",   "choco1_taken",   "berry_taken"});
  save["array"] = {Item::Fire,       Item::YellowPlate, Item::FirstPlate, Item::SecondPlate,
                   Item::ThirdPlate, Item::FourthPlate, Item::Chocolate,  Item::Berry};
  save["ChocoCount"] = 1;
  save["DArr1"] = {"", 6};
  return save;
}

/// Resumes from `save` and takes the last of the nine things of the candelabra's close-up, from the
/// shelf or from a drawer.
void takeTheCandelabrasLastThing(Game10Test& test, Json save, bool fromTheShelf) {
  (fromTheShelf ? save["plate5_taken"] : save["ivory1_taken"]) = true;
  if (fromTheShelf) {
    save["DArr1"] = {""};
    save["array"].push_back(Item::FifthPlate);
  } else {
    save["IvoryCount"] = 1;
    save["array"].push_back(Item::Ivory);
  }
  test.returnWith(save);
  test.play("at f3 spot 1 by view.hub.d1");
  const std::string cupboard = "view.hub.m1.candelabra.cupboard.dor";
  if (fromTheShelf) {
    test.tap("view.hub.m1.ivory");
  } else {
    test.tap(cupboard + ".d6");
    test.tap(cupboard + ".m6.pt1");
  }
  test.waitForInput();
}

/// The last of the nine things of the candelabra's close-up closes it, from a drawer as from the
/// shelf.
TEST_F(Game10Test, TheLastThingOfTheCandelabraClosesIt) {
  const Json save = savedWithTheCandelabraAlmostEmpty(*this);
  for (const bool fromTheShelf : {false, true}) {
    SCOPED_TRACE(fromTheShelf ? "from the shelf" : "from a drawer");
    takeTheCandelabrasLastThing(*this, save, fromTheShelf);
    EXPECT_FALSE(game().overlays().anyOpen());
    EXPECT_FALSE(canTap("view.hub.d1")) << "nothing is left there";
    EXPECT_TRUE(clip("next_bg").visible());
  }
}

/// From the Z of stones to the final page, as the walkthrough plays it.
TEST_F(Game10Test, TheDollsGhostSeatedEndsTheGame) {
  Json save = savedInTheDiningHall(
      *this, {"ZClue_saw", "zpiece_taken", "puzzlesolved3", "dollhand1_taken", "hand3_taken",
              "dollhead_taken", "photo4_taken", "photo3_hitted"});
  save["array"] = {Item::DollHand, Item::ThirdHand, Item::DollHead};
  save["MArr4"] = {"", 1, 2, 3, 5, 6, 7, 8, 9, 10};
  returnWith(save);
  for (const char* flag : {"dress_taken", "dollhand1_hitted", "dollhand2_hitted", "dollhead_hitted",
                           "dollghost_taken", "end"}) {
    SCOPED_TRACE(flag);
    runner.play(walkthrough.steps[walkthrough.stepFor(flag)]);
  }
  EXPECT_TRUE(onFinalPage());
}

// The pantry.

/// The rack's door opens once the four plates are in and the lamp is lit, in either order, and
/// gives the player back the game.
TEST_F(Game10Test, TheRacksDoorOpensToThePlatesAndTheLampInEitherOrder) {
  play("at main");
  background();
  Json save = saved();
  for (const char* taken :
       {"plate1_taken", "plate2_taken", "yellow_taken", "brain_taken", "fire_taken"}) {
    save[taken] = true;
  }
  save["array"] = {Item::FirstPlate, Item::SecondPlate, Item::YellowPlate, Item::BrainPlate,
                   Item::Fire};
  save["lastFrame"] = 9;
  const std::vector<const char*> plates = {"plate1_hitted", "plate2_hitted", "plate3_hitted",
                                           "plate4_hitted"};
  for (const bool lampFirst : {false, true}) {
    SCOPED_TRACE(lampFirst ? "the lamp first" : "the plates first");
    returnWith(save);
    std::vector<const char*> order = plates;
    order.insert(lampFirst ? order.begin() : order.end(), "fire10_hitted");
    for (const char* flag : order) runner.play(walkthrough.steps[walkthrough.stepFor(flag)]);
    runner.play(walkthrough.steps[walkthrough.stepFor("plate6_taken")]);
    EXPECT_TRUE(holds(Item::SixthPlate));
  }
}

/// Shown again, racked or opened, the rack holds the four plates set in it.
TEST_F(Game10Play, TheRackShownAgainHoldsItsPlates) {
  const Json racked = {{"plate1_taken", true},  {"plate2_taken", true},  {"yellow_taken", true},
                       {"brain_taken", true},   {"plate1_hitted", true}, {"plate2_hitted", true},
                       {"plate3_hitted", true}, {"plate4_hitted", true}, {"fire_taken", true},
                       {"array", {Item::Fire}}};
  Json opened = racked;
  opened["fire10_hitted"] = opened["open6"] = opened["plate6_taken"] = true;
  opened["array"] = {Item::Fire, Item::SixthPlate};
  for (const auto& [save, door] : {std::pair{racked, 2}, std::pair{opened, 12}}) {
    SCOPED_TRACE(door);
    returnTo("f5", save);
    ASSERT_EQ(clip("view.rackLamp.dor1").frame(), door);
    for (const char* plate : {"s1", "s2", "s3", "s4"}) {
      const Clip& shown = clip(std::string("view.rackLamp.dor1.") + plate);
      EXPECT_EQ(shown.frame(), shown.frameCount()) << plate;
    }
  }
}

/// The candelabra in the dining hall shows each end candle once it is set and each wick once lit.
TEST_F(Game10Test, TheRoomsCandelabraShowsWhatTheCloseUpHasDone) {
  struct Stage {
    const char* through;
    const char* shown;
    const char* hidden;
  };
  const Stage stages[] = {
      {"candle1_hitted", "c1", "c2 f1 f2 f3 glow"},
      {"fire1_hitted", "c1 c2 f1", "f2 f3 glow"},
      {"fire3_hitted", "c1 c2 f1 f2 f3", "f4 f8 glow"},
      {"fire8_hitted", "c1 c2 f1 f2 f3 f4 f5 f6 f7 f8 glow", ""},
  };
  const auto expectShown = [this](const Stage& stage) {
    for (const std::string& name : words(stage.shown)) {
      EXPECT_TRUE(clip("view.hub.m1.copy." + name).visible()) << name;
    }
    for (const std::string& name : words(stage.hidden)) {
      EXPECT_FALSE(clip("view.hub.m1.copy." + name).visible()) << name;
    }
  };
  playThrough("open9");
  play("at f3");
  expectShown({"", "", "c1 c2 f1 f8 glow"});
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.through);
    playThrough(stage.through);
    play("at f3");
    {
      SCOPED_TRACE("closed");
      expectShown(stage);
    }
    background();
    returnWith(saved());
    play("at f3");
    SCOPED_TRACE("restored");
    expectShown(stage);
  }
}

}  // namespace
}  // namespace nightlatch
