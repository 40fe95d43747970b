/*
 * Follows a player from the splash through the select page into a game and out again, and checks
 * what the launcher leaves behind. The tests drive the fixture's pointer and its simulated clock,
 * so waits are exact and cost no real time. A game in play earns 7 points a second while its clock
 * runs down from 480, and the expected scores and times follow from that. Steps build on one
 * another: a game must be chosen and loaded before game() can be used.
 */
#include "launcher/launcher_fixture.h"

namespace nightlatch {
namespace {

using HostingTest = LauncherTest;

TEST_F(HostingTest, FromTheSplashIntoAGameAndOutAgain) {
  launch();
  wait(2700ms);
  // tapOver does not mind what it hits; the tap must not cut the splash short.
  tapOver((*ads)["splash"]);
  EXPECT_EQ(ads->frame(), 1);
  wait(400ms);
  tap("play_btn");
  EXPECT_FALSE(shows("instructionPallete"));
  tap("menu_btn");
  EXPECT_TRUE(shows("instructionPallete"));
  tap("next_btns");

  tap("lmc.n1");
  EXPECT_EQ(device.effects, std::vector{ads->art.sound("button")});
  tap("lmc.m7");
  wait(2700ms);
  EXPECT_EQ(ads->currentSWF, nullptr);
  // Steps by single milliseconds to stop as soon as the game is hosted, at most 3300 ms after the
  // tap, which is the time waitForLoader allows.
  for (int step = 0; step < 600 && ads->currentSWF == nullptr; ++step) wait(1ms);
  EXPECT_EQ(game().name(), "Game7");
  // At this first moment the game must not react yet, so its label stays; 100 ms later the same
  // button works.
  tapOver(game()["play_btn"]);
  EXPECT_EQ(game().label(), "playpage");
  wait(100ms);

  EXPECT_FALSE(shows("SampTxt"));
  beginPlay();
  EXPECT_EQ(pointsOver(3s), 21);
  EXPECT_TRUE(shows("SampTxt"));
  EXPECT_EQ((*ads)["SampTxt"].text(), "477");

  goHome();
  EXPECT_FALSE(shows("SampTxt"));
  EXPECT_FALSE(device.musicPlaying());
  // No timer of the removed game may be left on the stage.
  EXPECT_EQ(platform->stage.nextDeadline(), std::nullopt);

  choose(7);
  tap(game()["loadbtn"]);
  wait(1s);
  // Going home saved 21 points and 477 seconds; one more second makes 28 and 476.
  EXPECT_EQ(game().score, 28);
  EXPECT_EQ((*ads)["SampTxt"].text(), "476");
}

TEST_F(HostingTest, NothingOfARemovedGameRuns) {
  for (const bool home : {true, false}) {
    reachPlay();
    if (!home) tap(game()["exit"]);
    const auto fail = [home] { ADD_FAILURE() << "it ran after " << (home ? "home" : "next game"); };
    // This button is on frames 2 to 5, so it is still there after the exit. No time passes between
    // here and the removal, so a callback that runs has outlived its game.
    Clip& part = game()["more_btn"];
    game().after(1s, fail);
    part.tween(1s, {.alpha = 0}, fail);
    part.onFrame(2, fail);
    part.play();
    home ? goHome() : tap(game()["nxtset"]);
    wait(5s);
  }
}

TEST_F(HostingTest, TheSelectPageIgnoresTapsUnderTheLoaderAndTheGame) {
  reachSelectPage();
  tapOver((*ads)["lmc.m3"]);
  EXPECT_EQ(ads->tmc, nullptr);
  EXPECT_LT((*ads)["lmc.m3"].pose().alpha, 0.5);
  EXPECT_TRUE(shows("lmc.soon3"));
  EXPECT_FALSE(shows("lmc.soon2"));

  tap("lmc.m1");
  // The same taps fall on the loader in the first round and on the hosted game in the second. Had
  // one got through, another game would load or the select page would turn.
  for (int round = 0; round < 2; ++round) {
    tapOver((*ads)["lmc.m2"]);
    tapOver((*ads)["lmc.n1"]);
    waitForLoader();
    EXPECT_EQ(game().name(), "Game1");
    EXPECT_EQ((*ads)["lmc"].frame(), 1);
  }
}

TEST_F(HostingTest, NextGameLoadsTheFollowingOneIfThereIsOne) {
  // Nothing follows 2, because the fixture leaves game 3 out, nor 10, the last. From 5 to 6 the
  // next game lies on the other half of the select page.
  const std::pair<int, std::string> cases[] = {{1, "Game2"}, {5, "Game6"}, {2, ""}, {10, ""}};
  for (const auto& [from, next] : cases) {
    SCOPED_TRACE(from);
    reachPlay(from);
    wait(1s);
    tap(game()["exit"]);
    EXPECT_FALSE(shows("SampTxt"));
    tap(game()["nxtset"]);
    waitForLoader();
    if (next.empty()) {
      EXPECT_EQ(ads->currentSWF, nullptr);
      choose(1);
    } else {
      EXPECT_EQ(game().name(), next);
    }
    beginPlay();
    EXPECT_EQ(pointsOver(2s), 14);
  }
}

TEST_F(HostingTest, TheSoundButtonShowsWhatIsOffAndPlayAgainTurnsAllOn) {
  reachPlay();
  tapAndSettle(game()["mute_btn"]);
  // The frame is 1, plus 1 if the music is off, plus 2 if the effects are off: music off gives 2,
  // both off 4, effects alone 3.
  EXPECT_EQ(game()["mute_btn"].frame(), 1);
  tap("mute_bg.bg_snd");
  EXPECT_EQ(game()["mute_btn"].frame(), 2);
  tap("mute_bg.e_snd");
  EXPECT_EQ(game()["mute_btn"].frame(), 4);
  tap("mute_bg.bg_snd");
  EXPECT_EQ(game()["mute_btn"].frame(), 3);
  tap("mute_bg.bg_snd");
  EXPECT_TRUE(game().bg_mut && game().ef_mut);
  EXPECT_FALSE(device.musicPlaying());
  EXPECT_EQ((*ads)["mute_bg.e_snd"].frame(), 2);
  tapAndSettle((*ads)["mute_bg.cls"]);

  tap(game()["exit"]);
  wait(2s);
  EXPECT_EQ(platform->stage.nextDeadline(), std::nullopt);
  tap(game()["again_btn"]);
  // Winning emptied the store, so there is nothing to load.
  EXPECT_FALSE(game()["loadbtn"].armed());
  beginPlay();
  EXPECT_EQ(game()["mute_btn"].frame(), 1);
  tapAndSettle(game()["mute_btn"]);
  EXPECT_EQ((*ads)["mute_bg.bg_snd"].frame(), 1);
  EXPECT_EQ((*ads)["mute_bg.e_snd"].frame(), 1);
}

TEST_F(HostingTest, TheLoaderWaitsForTheAppToReturn) {
  reachSelectPage();
  tap("lmc.m1");
  platform->deactivate();
  wait(10s);
  // Ten seconds are far more than a load takes: the bar has moved on to frame 201, but no game
  // comes until the app is active again.
  EXPECT_EQ((*ads)["red2.load_mc"].frame(), 201);
  platform->activate();
  wait(200ms);
  EXPECT_NE(ads->currentSWF, nullptr);
}

TEST_F(HostingTest, LinksOpenTheShippedPagesUnlessTheyAreSet) {
  settings.moreGamesLink = "https://example.org/games";
  launch();
  wait(3100ms);
  tap("more_btn");
  EXPECT_FALSE((*ads)["rateBtn"].visible());  // there is no rating service
  tap("privacy_btn");
  ASSERT_EQ(device.links.size(), 2u);
  EXPECT_EQ(device.links[0], settings.moreGamesLink);
  EXPECT_TRUE(device.links[1].ends_with("/pages/privacy.html"));
  EXPECT_TRUE(exists(assets.folder() / "pages/privacy.html"));
  EXPECT_TRUE(exists(assets.folder() / "pages/games.html"));

  // The path is normalised first, dropping bin/.., and then escaped byte by byte, so that é
  // becomes two escapes. The index is the number of the game.
  EXPECT_EQ(withDefaultLinks({}, "/my games/bin/../100%#é").my_VIDEO_ID[10],
            "file:///my%20games/100%25%23%C3%A9/walkthrough10/index.html");
}

TEST_F(HostingTest, ASecondCopyOfTheAppSaysThatItSavesNothing) {
  const std::map<std::string, std::string> firstsSaves{{"game1.json", R"({"score": 7})"}};
  auto first = std::make_unique<MemoryDisk>();
  first->files = firstsSaves;
  // Moving the pointer hands over ownership but leaves the disk where it is, so this reference
  // stays good while unsaved lives.
  const MemoryDisk& firsts = *first;
  UnsavedDisk unsaved(std::move(first));
  saves = &unsaved;

  reachPlay();
  EXPECT_TRUE(shows("saveNotice"));
  EXPECT_EQ((*ads)["saveNotice"].frame(), 2);
  wait(2s);
  game().saveFun();
  EXPECT_EQ(firsts.files, firstsSaves);
  EXPECT_TRUE(shows("saveNotice"));
  tap(game()["hm_btn"]);
  EXPECT_EQ((*ads)["HomeMc.promise"].frame(), 2) << "leaving does not promise a save";
  // Ends the run while the disk it saves to still exists: unsaved is local to this test, the
  // platform belongs to the fixture.
  platform.reset();

  saves = &disk;
  reachPlay();
  tap(game()["hm_btn"]);
  EXPECT_EQ((*ads)["HomeMc.promise"].frame(), 1) << "where saving works, it does";
}

}  // namespace
}  // namespace nightlatch
