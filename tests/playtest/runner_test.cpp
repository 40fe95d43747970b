/*
 * Tests the playtest tools on game 1: taps and ways that must fail with a reason, conditions, the
 * walk's check of sizes, and the soak's findings. The fixture is itself the player, so each test
 * first brings it to a place in the walkthrough and then taps or asks from there.
 */
#include <gmock/gmock.h>

#include "playtest/game_test.h"
#include "playtest/soak.h"
#include "playtest/walk.h"

namespace nightlatch::playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using RunnerTest = GameTest<1>;

auto failsWith(const std::string& text) { return ThrowsMessage<Failure>(HasSubstr(text)); }

TEST_F(RunnerTest, SaysWhyItCannotTap) {
  play("at main spot 4");
  EXPECT_THAT([&] { tap("view.hub.stone"); }, failsWith("out of reach"));
  EXPECT_THAT([&] { tap("view.hub.m4"); }, failsWith("not armed"));
  EXPECT_THAT([&] { tap("view.hub.pebble"); }, failsWith("not there"));
  EXPECT_THAT([&] { play("at f1"); }, failsWith("no way leads"));
  // Comes last because it locks the input, and every later tap would fail for that reason.
  game().DisabledFunc();
  EXPECT_THAT([&] { tap("view.hub.m4.d1"); }, failsWith("input stays locked"));
}

TEST_F(RunnerTest, FindsItsWayFromUnderDialogsAndCloseUps) {
  playUpTo("puzzlesolved3");
  tap("view.hub.m1.d1", 6);
  play("at item board");
  tap("hm_btn");
  play("at main");
  EXPECT_EQ(game().label(), "main");
  playToEnd();
}

TEST_F(RunnerTest, ReadsConditions) {
  playUpTo("diamond_taken");
  tap("view.hub.m4.pt1");
  EXPECT_EQ(killAndReturn(), Entry::Continued);
  EXPECT_TRUE(isSo("has:diamond !has:stone ball_taken|diamond_taken view.hub.m4@5-6"));
  // A space means "and", a bar "or". A clip that is not there makes a condition false, while an
  // unknown flag is an error.
  for (const char* untrue : {"diamond_taken ball_taken", "view.hub.m4@1", "view.none@1", "end"}) {
    EXPECT_FALSE(isSo(untrue)) << untrue;
  }
  EXPECT_THAT([&] { isSo("diamnod_taken"); }, failsWith("no flag"));
}

TEST_F(RunnerTest, WalkRefusesWhatIsTooSmallForAFinger) {
  // The stone is 56 across at full scale, and 0.75 of that is 42.
  const auto shrinkStone = [&](const Step&) {
    if (Clip* stone = find("view.hub.stone")) stone->setScale(0.75);
  };
  EXPECT_THAT([&] { walk(*this, walkthrough, {.beginning = shrinkStone}); },
              failsWith("view.hub.stone (42 x 42"));
}

TEST_F(RunnerTest, SoakFindsADeadEndAndItsSeedRepeatsIt) {
  // Without a fresh showing, dials that random taps have turned cannot be set.
  Walkthrough careless = walkthrough;
  for (Step& step : careless.steps) step.place.fresh = false;

  const SoakResult result = soak(assets, careless, {.game = 1, .runs = 30, .threads = 2});
  ASSERT_FALSE(result.findings.empty());
  const Finding& found = result.findings.back();
  // The seed alone must bring the run back, whatever its place among the thirty or on the two
  // threads.
  const SoakResult again = soak(assets, careless, {.game = 1, .runs = 1, .seed = found.seed});
  ASSERT_EQ(again.findings.size(), 1U);
  EXPECT_EQ(again.findings[0].journal, found.journal);
}

}  // namespace
}  // namespace nightlatch::playtest
