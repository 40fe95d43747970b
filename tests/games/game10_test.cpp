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
  playThrough("veg1_taken");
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

/// On the rooms whose hubs have no wrapper, the game's back button first closes what is open.
TEST_F(Game10Test, DownClosesTheParloursCloseUpBeforeItLeadsBack) {
  play("at f1 spot 3");
  EXPECT_FALSE(clip("next_bg").visible()) << "no way back while it shows";
  tap("Down_btn");
  waitForInput();
  EXPECT_EQ(game().label(), "f1");
  EXPECT_FALSE(flag("HitClip"));
  EXPECT_EQ(clip("view.hub.m3").frame(), 1);
  EXPECT_TRUE(clip("next_bg").visible());
  tap("Down_btn");
  waitForInput();
  EXPECT_EQ(game().label(), "main");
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
  EXPECT_TRUE(canTap("view.dor.mv3"));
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

/// Thirty-four items at once, every one within reach of the scroller, also once one is used: its
/// slot must not lie over a place further down.
TEST_F(Game10Test, ABarOfManyItemsReachesEachOfThem) {
  play("at main");
  background();
  Json save = saved();
  const char* const taken[] = {
      "ball1_taken",     "vennila_taken", "doll1_taken",  "hand3_taken",  "bone_taken",
      "dollhand1_taken", "but1_taken",    "but2_taken",   "but4_taken",   "but3_taken",
      "dollhead_taken",  "cake1_taken",   "skull3_taken", "cake2_taken",  "broom_taken",
      "bowl_taken",      "heart_taken",   "key1_taken",   "baby_taken",   "light_taken",
      "photo3_taken",    "photo1_taken",  "photo4_taken", "photo2_taken", "hand2_taken",
      "white_taken",     "brown_taken",   "dust_taken",   "plate1_taken", "plate2_taken",
      "yellow_taken",    "plate6_taken",  "wheel_taken",  "arrow_taken"};
  const int items[] = {Item::Ball,       Item::VanillaCake,  Item::Doll,        Item::ThirdHand,
                       Item::Bone,       Item::DollHand,     Item::Button1,     Item::Button2,
                       Item::Button4,    Item::Button3,      Item::DollHead,    Item::Sponge,
                       Item::SugarSkull, Item::SecondSponge, Item::Broom,       Item::Bowl,
                       Item::Heart,      Item::Key,          Item::Baby,        Item::Lamp,
                       Item::ThirdPhoto, Item::FirstPhoto,   Item::FourthPhoto, Item::SecondPhoto,
                       Item::SecondHand, Item::WhiteRose,    Item::Straw,       Item::Dust,
                       Item::FirstPlate, Item::SecondPlate,  Item::YellowPlate, Item::SixthPlate,
                       Item::Wheel,      Item::Arrow};
  save["array"] = Json::array();
  for (const char* flag : taken) save[flag] = true;
  for (const int item : items) save["array"].push_back(item);
  returnWith(save);
  ASSERT_EQ(game().record().array.size(), 34U);
  for (const int item : game().record().array) {
    EXPECT_TRUE(canTap(bringIntoView(item))) << item;
  }
  tap(bringIntoView(Item::WhiteRose));
  tap("view.dor.vase.mc1");
  waitForInput();
  ASSERT_FALSE(game().bar().holds(Item::WhiteRose));
  const Clip& spent = clip("pannals.window.content.md38");
  const double window = clip("pannals.window").stageBounds().height;
  EXPECT_GT(spent.y(), clip("pannals.window.content.nn71").y() + window)
      << "out of sight at the far end too";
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

}  // namespace
}  // namespace nightlatch
