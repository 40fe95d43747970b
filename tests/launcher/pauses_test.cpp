/*
 * Stops and resumes a game in the ways a player or the system can, alone and overlapping, and
 * checks that score, clock and music go on exactly once. Each way is a Step, and take() turns it
 * into taps or platform events, so a case is a plain list. Most checks measure points over
 * simulated time: 0 while paused, 7 a second in play. A step that needs a game on the right page
 * fails if it is taken elsewhere.
 */
#include "launcher/launcher_fixture.h"

namespace nightlatch {
namespace {

// Traces print these as numbers from 0, so a failure in {Offer, No} reads { 4, 5 }.
enum Step {
  Panel,
  Close,
  Home,
  Stay,
  Offer,
  No,
  Yes,
  Away,
  Back,
  Offline,
  Online,
  Touch,
  NoBrowser
};

class PausesTest : public LauncherTest {
 protected:
  void take(Step step) {
    switch (step) {
      case Panel:
        return tapAndSettle(game()["mute_btn"]);
      case Close:
        return tapAndSettle((*ads)["mute_bg.cls"]);
      case Home:
        return tap(game()["hm_btn"]);
      case Stay:
        return tap("HomeMc.hmeno_Btn");
      case Offer:
        return tap(game()["walk_btn"]);
      case No:
        return tap("watch_vid.vidNo_Btn");
      case Yes:
        return tap("watch_vid.vid_Btn");
      case Away:
        return platform->deactivate();
      case Back:
        return platform->activate();
      case Offline:
        // Waits 10 ms after the change, long enough for the pop-up to appear; a shorter drop has
        // to be made by hand.
        return setOnline(false);
      case Online:
        return setOnline(true);
      case Touch: {  // on the game, where nothing is armed
        const Point point = kStage.centre();
        pointer().press(point);
        return pointer().release(point);
      }
      case NoBrowser:
        // Empties the list before calling, so each failure is reported once and a callback may add
        // to the list while this loop runs.
        for (const auto& failed : std::exchange(device.linkFailures, {})) failed();
        return;
    }
  }
};

TEST_F(PausesTest, NothingCountsUntilTheLastPauseEndsAndThenEverythingOnce) {
  // The last step of each case ends the last pause still open. Doubled steps, such as Away twice,
  // check that one end is enough, so pauses of one kind must not be counted up.
  const std::vector<Step> cases[] = {
      {Panel, Close},
      {Home, Stay},
      {Offer, No},
      {Offer, Yes, Away, Back},
      {Offer, Yes, Touch},
      {Away, Back},
      {Away, Away, Back},
      {Offline, Online},
      {Offline, Offline, Online},
      {Panel, Away, Back, Close},
      {Panel, Offline, Online, Close},
      {Offer, Away, Back, No},
      {Offer, Offline, Online, No},
      {Away, Offline, Online, Back},
      {Away, Offline, Back, Online},
      {Offline, Away, Online, Back},
      {Offline, Away, Back, Online},
      {Panel, Offline, Away, Online, Back, Close},
  };
  for (const std::vector<Step>& steps : cases) {
    SCOPED_TRACE(testing::PrintToString(steps));
    reachPlay();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      take(steps[i]);
      // The last step resumes the game, so the check for standing still does not apply to it.
      if (i + 1 == steps.size()) break;
      EXPECT_EQ(pointsOver(2s), 0);
    }
    EXPECT_EQ(game().timeCnt, 480);
    // Three seconds give 21 points; a countdown resumed twice would give more.
    EXPECT_EQ(pointsOver(3s), 21);
    EXPECT_EQ(game().timeCnt, 477);
    EXPECT_TRUE(device.musicPlaying());
  }
}

TEST_F(PausesTest, MusicThatIsOffStaysOff) {
  reachPlay();
  take(Panel);
  tap("mute_bg.bg_snd");
  // Starts with the panel open and ends by opening it again, so that the music can be switched
  // back on below.
  for (const Step step : {Close, Away, Back, Offline, Online, Offer, No, Panel}) take(step);
  // The one start is from entering the view; no resume may add another.
  EXPECT_EQ(device.musicStarts, 1);
  tap("mute_bg.bg_snd");
  EXPECT_TRUE(device.musicPlaying());
}

TEST_F(PausesTest, PausesBeforePlayLeaveNothingBehind) {
  reachPlay();
  goHome();
  take(Offline);
  take(Online);
  choose(1);
  // On the start page, closing the panel must not set the countdown going, since play has not
  // begun.
  take(Panel);
  take(Close);
  EXPECT_EQ(pointsOver(2s), 0);
  tap(game()["loadbtn"]);
  EXPECT_EQ(pointsOver(2s), 14);
  take(Away);
  EXPECT_FALSE(device.musicPlaying());
  take(Back);
  EXPECT_EQ(pointsOver(2s), 14);
  EXPECT_TRUE(device.musicPlaying());
}

TEST_F(PausesTest, EveryWayOutSaves) {
  reachSelectPage();
  // With no game hosted, the key must leave the app usable: the choice that follows still has to
  // work.
  platform->pressKey(Key::Back);
  choose(1);
  beginPlay();

  wait(1s);
  platform->pressKey(Key::Other);
  // savedScore opens a store of its own on the same disk, so it sees what was really written and
  // not what the game holds.
  EXPECT_EQ(savedScore(), 7);
  wait(1s);
  take(Away);
  EXPECT_EQ(savedScore(), 14);
  take(Back);
  wait(1s);
  take(Offline);
  tap("popUp.okBtn");
  EXPECT_EQ(savedScore(), 21);
  EXPECT_TRUE(device.exited);
}

TEST_F(PausesTest, ThePopUpBlocksMainOnlyAndNotForAFlicker) {
  // The taps on the way to the select page must still get through, as tap() throws when something
  // lies over its target.
  device.interfaces.reset();
  reachSelectPage();
  wait(10ms);
  EXPECT_TRUE(shows("popUp"));
  take(Online);
  choose(1);
  beginPlay();

  // Without the wait in setOnline, the drop and the return fall in the same instant, and the
  // pop-up must not show.
  device.setOnline(false);
  platform->changeNetwork();
  take(Online);
  EXPECT_FALSE(shows("popUp"));
  EXPECT_EQ(pointsOver(2s), 14);

  // Pressed and not released, so the drag is still going on when the connection drops.
  pointer().press(game()["piece"].stageBounds().centre());
  ASSERT_TRUE(pointer().dragging());
  take(Offline);
  EXPECT_FALSE(pointer().dragging());
  EXPECT_FALSE(device.musicPlaying());
}

TEST_F(PausesTest, TheCountdownGoesRoundAndStopsOnceTheGameIsWon) {
  reachPlay();
  wait(480s);
  EXPECT_EQ((*ads)["SampTxt"].text(), "0");
  // 0 stands for a full round of 480, so the next second shows 479.
  wait(1s);
  EXPECT_EQ((*ads)["SampTxt"].text(), "479");
  game().gameStatus = true;
  // The score goes on after the win; the clock alone stands still.
  EXPECT_EQ(pointsOver(2s), 14);
  EXPECT_EQ(game().timeCnt, 479);
}

TEST_F(PausesTest, AWalkthroughThatCannotOpenCountsAsNo) {
  reachPlay();
  device.linksOpen = false;
  take(Offer);
  EXPECT_FALSE(device.musicPlaying());
  take(Yes);
  EXPECT_EQ(logged("Cannot open"), 1);
  EXPECT_FALSE(shows("watch_vid"));
  EXPECT_EQ(pointsOver(2s), 14);
  EXPECT_TRUE(device.musicPlaying());
}

TEST_F(PausesTest, AWalkthroughWhoseBrowserTurnsOutMissingCountsAsNoThen) {
  reachPlay();
  // The link seems to open and the failure is kept in linkFailures, so the game stays paused until
  // NoBrowser delivers it.
  device.browserMissing = true;
  take(Offer);
  take(Yes);
  EXPECT_FALSE(shows("watch_vid"));
  EXPECT_EQ(pointsOver(2s), 0);
  take(NoBrowser);
  EXPECT_EQ(logged("Cannot open"), 1);
  EXPECT_EQ(pointsOver(2s), 14);
  EXPECT_TRUE(device.musicPlaying());
}

TEST_F(PausesTest, TheReturnFromTheWalkthroughRestartsThingsOnce) {
  const std::vector<Step> cases[] = {
      {Touch, Touch}, {Away, Back, Touch}, {Touch, NoBrowser}, {NoBrowser, Touch}};
  for (const std::vector<Step>& steps : cases) {
    SCOPED_TRACE(testing::PrintToString(steps));
    reachPlay();
    device.browserMissing = true;
    take(Offer);
    take(Yes);
    // Taken while the music is stopped, so the resume adds exactly one, whichever of the two
    // signals comes first.
    const int starts = device.musicStarts;
    for (const Step step : steps) take(step);
    EXPECT_EQ(device.musicStarts, starts + 1);
    EXPECT_EQ(pointsOver(1s), 7);
  }
}

}  // namespace
}  // namespace nightlatch
