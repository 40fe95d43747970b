// What the frame saves, and what it makes of a save, played on Game 1.

#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using playtest::Entry;
using testing::ElementsAre;

class SavesTest : public GameFixture<1> {
 public:
  /// A save with the stone and an eye in the bar.
  Json soundSave() {
    playThrough("eye3_taken");
    return saved();
  }
};

TEST_F(SavesTest, APickUpSavesBarAndFlagsTogether) {
  play("at main");
  press("view.hub.stone");
  ASSERT_EQ(killAndReturn(), Entry::Continued);
  EXPECT_TRUE(isSo("has:stone stone_taken"));
  EXPECT_FALSE(canTap("view.hub.stone"));
}

TEST_F(SavesTest, ADamagedSaveIsSetAsideAndResumeIsOff) {
  const Json sound = soundSave();
  ASSERT_EQ(returnWith(sound), Entry::Continued);
  auto& files = session().disk.files;
  int setAside = 0;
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
    save.merge_patch(Json::parse(damage));
    EXPECT_EQ(returnWith(save), Entry::NewGame);
    EXPECT_EQ(files[numbered("Pindle.json.damaged-", ++setAside)], save.dump());
    EXPECT_TRUE(isSo("!has:stone !stone_taken"));
  }
}

TEST_F(SavesTest, AbsentKeysTakeTheirNewGameValues) {
  enterGame(*this);
  background();
  Json expected = saved();
  expected["lastFrame"] = 5;
  expected["array"] = {1};

  // Without their count, the eyes are not held.
  ASSERT_EQ(returnWith({{"lastFrame", 5}, {"array", {7, 1}}}), Entry::Continued);
  background();
  EXPECT_EQ(saved(), expected);
  EXPECT_EQ(number("timeCnt"), 480);

  // With it they are, whatever the list says.
  ASSERT_EQ(returnWith({{"lastFrame", 5}, {"EyeCount", 2}}), Entry::Continued);
  EXPECT_THAT(game().record().array, ElementsAre(7));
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
  EXPECT_EQ(number("score"), score + 21);
}

TEST_F(SavesTest, HandlesAreNeverTakenOver) {
  Json save = soundSave();
  save["gid"] = 12345;
  save["pFrame"] = {{"any", "thing"}};
  ASSERT_EQ(returnWith(save), Entry::Continued);

  // With a stranger's handle, the score clock could not be stopped.
  background();
  foreground();
  const int score = number("score");
  wait(2500ms);
  EXPECT_EQ(number("score"), score + 14);
  background();
  EXPECT_EQ(saved()["gid"], 0);
  EXPECT_EQ(saved()["pFrame"], nullptr);
}

TEST_F(SavesTest, ResumeBringsBackViewBarClocksAndCloseUp) {
  playUpTo("puzzlesolved3");
  background();
  const Json before = saved();
  ASSERT_EQ(killAndReturn(), Entry::Continued);

  EXPECT_EQ(game().label(), "f2");
  EXPECT_TRUE(canTap("view.hub.m1.d1") && canTap("Down_btn") && !canTap("Left_btn"));
  EXPECT_EQ(clip("pannals.window.content.md7.gtxt").text(), "3");
  EXPECT_THAT(game().record().array, ElementsAre(8, 7));
  EXPECT_EQ(game().bar().slot(7).position(), clip("pannals.window.content.nn1").position());
  EXPECT_FALSE(game().bar().selected(8));
  for (const char* key : {"score", "timeCnt"}) EXPECT_EQ(number(key), before[key]) << key;

  tap("Down_btn");
  EXPECT_TRUE(canTap("Left_btn"));
}

}  // namespace
}  // namespace nightlatch
