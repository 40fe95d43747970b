// What the frame saves, and what it makes of a save, played on Game 1.

#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using playtest::Entry;
using testing::ElementsAre;

// Checks when progress reaches the disk, and whether a save is resumed, mended or set aside. Most
// tests take a sound save from soundSave, change a few keys and hand it to returnWith, whose
// result tells a continued game from a new one. Contradictions that the flags can settle are
// mended, while bad types, ranges and views cost the player the save, which is kept under another
// name.
class SavesTest : public GameFixture<1> {
 public:
  /// A save with the stone and an eye in the bar.
  Json soundSave() {
    playThrough("eye3_taken");
    return saved();
  }

  /// Resumes from the save: 0 if that takes no mending, 1 if it does.
  int mendsOnReturn(const Json& save) {
    // Lines from earlier play would otherwise count as mending on this return.
    session().log.clear();
    // The -1 matches neither expected result, so a save that was refused fails the test instead of
    // passing as one that needed no mending.
    if (returnWith(save) != Entry::Continued) return -1;
    return std::ranges::any_of(session().log,
                               [](const std::string& line) { return line.starts_with("Game "); });
  }
};

TEST_F(SavesTest, APickUpSavesBarAndFlagsTogether) {
  play("at main");
  tap("view.hub.stone");
  ASSERT_EQ(killAndReturn(), Entry::Continued);
  EXPECT_TRUE(isSo("has:stone stone_taken"));
  EXPECT_FALSE(canTap("view.hub.stone"));
}

TEST_F(SavesTest, ProgressIsOnDiskAsSoonAsItIsMadeAndTheClocksAloneWriteNothing) {
  playUpTo("stone_hitted");
  ASSERT_FALSE(saved()["stone_hitted"]);
  play("at main spot 3");
  use(1, "view.hub.m3.mc1");
  // Nothing waits or settles between the use and this check, so a save put off until later would
  // fail here.
  EXPECT_EQ(saved()["stone_hitted"], true) << "within the event of the tap";

  // Lets everything the tap set going finish, so that only the clocks can change anything during
  // the five seconds.
  settle();
  const Json before = saved();
  wait(5s);
  EXPECT_NE(number("score"), before["score"]);
  EXPECT_EQ(saved(), before) << "the score and the countdown move on, and are saved with progress";
  tap("Down_btn");
  EXPECT_EQ(saved()["score"], number("score"));
}

TEST_F(SavesTest, AFurtherPieceOfAnItemHeldSavesToo) {
  playUpTo("eye4_taken");
  ASSERT_EQ(saved()["EyeCount"], 1);
  // The eye is already in the bar, so the list of items stays as it is and only the flag and the
  // count, from 1 to 2, show the progress.
  tap("view.hub.eye");
  ASSERT_EQ(killAndReturn(), Entry::Continued);
  EXPECT_TRUE(isSo("eye4_taken"));
  EXPECT_EQ(saved()["EyeCount"], 2);
}

TEST_F(SavesTest, ASaveThatFailsIsShownUntilOneLastsAgain) {
  play("at main");
  Clip& notice = session().launcher()["saveNotice"];
  EXPECT_FALSE(notice.visible());

  session().disk.full = true;
  tap("view.hub.stone");
  EXPECT_TRUE(notice.visible());
  EXPECT_EQ(notice.frame(), 1);
  tap("view.hub.icon");
  background();
  EXPECT_TRUE(notice.visible());
  // One failure each for the stone, the icon and the background: every attempt is logged, not just
  // the first.
  EXPECT_GE(std::ranges::count_if(session().log,
                                  [](const std::string& line) {
                                    return line.starts_with("Store Pindle could not be saved");
                                  }),
            3);

  session().disk.full = false;
  foreground();
  // The first save that succeeds must carry the progress of the failed ones too, which is why the
  // stone and the icon are looked for after the kill.
  tap("view.hub.eye");
  EXPECT_FALSE(notice.visible());
  ASSERT_EQ(killAndReturn(), Entry::Continued);
  EXPECT_TRUE(isSo("has:stone has:eye stone_taken icon1_taken eye3_taken"));
}

TEST_F(SavesTest, ADamagedSaveIsSetAsideAndResumeIsOff) {
  const Json sound = soundSave();
  // Shows that the unpatched save is accepted, so each refusal below is due to its patch alone.
  ASSERT_EQ(returnWith(sound), Entry::Continued);
  auto& files = session().disk.files;
  // Each patch breaks one rule. The countdown starts at 480, so 481 is out of range; items run
  // from 1 to 8, so 0 and 9 are none, and no item may be listed twice.
  for (const char* damage : {
           // Types.
           R"({"stone_taken": 1})",
           R"({"score": "7"})",
           R"({"timeCnt": true})",
           R"({"EyeCount": 1.5})",
           R"({"array": 1})",
           R"({"array": ["1"]})",
           R"({"lastFrame": "main"})",
           // Ranges.
           R"({"IconCount": 4})",
           R"({"EyeCount": -1})",
           R"({"score": 1e300})",
           R"({"timeCnt": 481})",
           R"({"TopCount": 5})",
           // Items, spots and pages.
           R"({"array": [1, 1]})",
           R"({"array": [9]})",
           R"({"array": [0]})",
           R"({"MArr2": ["", 3]})",
           R"({"MArr1": ["", 2, 2]})",
           R"({"MArr1": [1, 2]})",
           R"({"MArr3": []})",
           R"({"clueArr": [2, ""]})",
           // No view: absent, a page, a frame that is never shown, the end, beyond it.
           R"({"lastFrame": null})",
           R"({"lastFrame": 3})",
           R"({"lastFrame": 7})",
           R"({"lastFrame": 9})",
           R"({"lastFrame": 99})",
       }) {
    SCOPED_TRACE(damage);
    Json save = sound;
    // A merge patch replaces arrays whole and removes a key whose value is null, which is how the
    // lastFrame case becomes an absent key.
    save.merge_patch(Json::parse(damage));
    EXPECT_EQ(returnWith(save), Entry::NewGame);
    EXPECT_EQ(files["Pindle.json.damaged-1"], save.dump());  // the newest
    EXPECT_TRUE(isSo("!has:stone !stone_taken"));
  }
}

TEST_F(SavesTest, AbsentKeysTakeTheirNewGameValues) {
  enterGame(*this);
  background();
  // A new game's own save supplies the defaults, so the comparison covers every key in it without
  // listing them here. Only the three keys set below may differ.
  Json expected = saved();
  expected["lastFrame"] = 5;
  expected["array"] = {1};
  expected["stone_taken"] = true;

  // Without their flags and count, the eyes are not held.
  ASSERT_EQ(returnWith({{"lastFrame", 5}, {"array", {7, 1}}, {"stone_taken", true}}),
            Entry::Continued);
  background();
  EXPECT_EQ(saved(), expected);
  EXPECT_EQ(number("timeCnt"), 480);
}

TEST_F(SavesTest, ASaveThatContradictsItselfIsMendedFromItsFlags) {
  const Json sound = soundSave();
  // The newest item comes first: 7 is the eye, 1 the stone.
  ASSERT_EQ(sound["array"], Json({7, 1}));
  ASSERT_EQ(sound["EyeCount"], 1);
  struct Case {
    const char* patch;
    const char* then;
    // Defaults to the one eye of the sound save, so only cases that end with another count name
    // it.
    int eyes = 1;
  };
  // The eye count is pieces taken less places filled. With eye3 and eye4 taken and no place filled
  // it is 2, even if the save says 0 and the bar lacks the eye; with neither taken it is 0, even
  // if the save says 1.
  for (const auto& [patch, then, eyes] : {
           // Taken and not used, and yet missing from the bar.
           Case{R"({"array": [7]})", "has:stone has:eye"},
           Case{R"({"array": []})", "has:stone has:eye"},
           // Held, and yet never taken, or used up already.
           Case{R"({"array": [4, 7, 1]})", "!has:ball !ball_taken has:stone"},
           Case{R"({"stone_hitted": true})", "!has:stone has:eye"},
           // Used, so taken, though the flag says not.
           Case{R"({"stone_taken": false, "stone_hitted": true})", "stone_taken !has:stone"},
           // The count follows the pieces taken and the places filled.
           Case{R"({"EyeCount": 0})", "has:eye"},
           Case{R"({"EyeCount": 3})", "has:eye"},
           Case{R"({"eye4_taken": true, "EyeCount": 0, "array": [1]})", "has:eye", 2},
           Case{R"({"eye4_taken": true})", "has:eye", 2},
           Case{R"({"eye3_taken": false, "EyeCount": 1})", "!has:eye", 0},
       }) {
    SCOPED_TRACE(patch);
    Json save = sound;
    save.merge_patch(Json::parse(patch));
    EXPECT_EQ(mendsOnReturn(save), 1) << "the file mended once";
    EXPECT_TRUE(isSo(then));
    EXPECT_EQ(number("EyeCount"), eyes);
    // Writes the mended state out, so that the second return reads it from a save and must find
    // nothing left to mend.
    background();
    EXPECT_EQ(mendsOnReturn(saved()), 0) << "what was mended lasts";
  }
}

TEST_F(SavesTest, ASaveThatContradictsItselfPastMendingIsSetAside) {
  Json save = soundSave();
  // Two eyes in their places, and only one ever taken: which was the other?
  save["eye1_hitted"] = save["eye2_hitted"] = true;
  // One eye taken less two places filled would leave -1, and the flags do not tell which of them
  // is wrong, so the save is refused and kept unchanged.
  EXPECT_EQ(returnWith(save), Entry::NewGame);
  EXPECT_EQ(session().disk.files["Pindle.json.damaged-1"], save.dump());
}

TEST_F(SavesTest, ResumingReplacesAScoreClockThatRunsAlready) {
  play("at main");
  playtest::goHome(*this);
  tapAt(session().launcher()["lmc.m1"].stageBounds().centre());
  wait(4s);
  tap("mute_btn");
  tap("launcher.mute_bg.cls");  // which starts the clocks
  tap("loadbtn");
  const int score = number("score");
  wait(3500ms);
  // The score grows by 7 a second, and 3.5 seconds hold three full ones: 3 * 7 = 21. If the clock
  // started by closing the panel ran on beside the resumed one, the gain would be larger.
  EXPECT_EQ(number("score"), score + 21);
}

TEST_F(SavesTest, HandlesAreNeverTakenOver) {
  Json save = soundSave();
  save["gid"] = 12345;
  save["pFrame"] = {{"any", "thing"}};
  // Foreign handles do not make a save damaged: the game continues and ignores them.
  ASSERT_EQ(returnWith(save), Entry::Continued);

  // With a stranger's handle, the score clock could not be stopped.
  background();
  foreground();
  const int score = number("score");
  wait(2500ms);
  // Two full seconds at 7 points each. The odd half second keeps the check away from the moment of
  // a tick.
  EXPECT_EQ(number("score"), score + 14);
  background();
  EXPECT_EQ(saved()["gid"], 0);
  EXPECT_EQ(saved()["pFrame"], nullptr);
}

TEST_F(SavesTest, ResumeBringsBackViewBarClocksAndCloseUp) {
  playUpTo("puzzlesolved3");
  // The clocks alone write nothing, so going to the background brings the saved score and
  // countdown up to date before they are compared.
  background();
  const Json before = saved();
  ASSERT_EQ(killAndReturn(), Entry::Continued);

  EXPECT_EQ(game().label(), "f2");
  // In the close-up the way down is open and the way left is not; leaving it below reverses that
  // for Left_btn, so the view behind came back as well.
  EXPECT_TRUE(canTap("view.hub.m1.d1") && canTap("Down_btn") && !canTap("Left_btn"));
  EXPECT_EQ(clip("pannals.window.content.md7.gtxt").text(), "3");
  EXPECT_THAT(game().record().array, ElementsAre(8, 7));
  // Places count from 0, so the eye, second in the list, rests on nn1.
  EXPECT_EQ(game().bar().slot(7).position(), clip("pannals.window.content.nn1").position());
  EXPECT_FALSE(game().bar().selected(8));
  // The time spent away must neither raise the score nor shorten the countdown.
  for (const char* key : {"score", "timeCnt"}) EXPECT_EQ(number(key), before[key]) << key;

  tap("Down_btn");
  EXPECT_TRUE(canTap("Left_btn"));
}

}  // namespace
}  // namespace nightlatch
