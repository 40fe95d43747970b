/*
 * Checks adverts, videos and the rating prompt, which stay off until settings name them. The
 * helpers fill in those settings and must run before a launch, since startApp receives them there.
 * Adverts are found as children of the stage's root, beside the launcher, and through the lines
 * they log. The disk and the device outlast a launch, so launch counts and opened links add up
 * within a test.
 */
#include "launcher/launcher_fixture.h"

namespace nightlatch {
namespace {

class ServicesTest : public LauncherTest {
 protected:
  void enableAdverts() {
    settings.bta = "banner";
    settings.ita = "interstitial";
  }
  void enableVideo() {
    settings.android_app_id = "app";
    settings.android_video_zone = "zone";
  }
  void acceptOffer() {
    tap(game()["walk_btn"]);
    tap("watch_vid.vid_Btn");
  }
  bool promptsOnLaunch() {
    launch();
    wait(1ms);
    return root().find("ratingPrompt") != nullptr;
  }
};

TEST_F(ServicesTest, WithoutIdentifiersThereIsNoAdvertAndNoPrompt) {
  // Four launches would include a third, at which the prompt comes when it is set up.
  for (int run = 0; run < 4; ++run) reachPlay(2);
  acceptOffer();
  EXPECT_EQ(root().children().size(), 1u);
  EXPECT_EQ(platform->stage.viewport(), kStage);
  EXPECT_TRUE(disk.files.empty());
  ASSERT_EQ(device.links.size(), 1u);
  EXPECT_TRUE(device.links[0].ends_with("/walkthrough2/index.html"));
}

TEST_F(ServicesTest, TheBannerKeepsBelowTheStageAndEachLoadEndsInAnInterstitial) {
  enableAdverts();
  reachSelectPage();
  EXPECT_EQ(logged("Banner:"), 0);
  wait(1s);
  EXPECT_GE(root()["advertBanner"].stageBounds().y, kStage.bottom() - 1);
  // The view reaches down to 530 to make room for the banner, which covers none of the stage but a
  // possible last unit.
  EXPECT_EQ(platform->stage.viewport().bottom(), 530);

  for (int load = 1; load <= 2; ++load) {
    choose(1);
    tap(root()["advertInterstitial.close_btn"]);
    goHome();
  }

  tap("lmc.m1");
  // The connection drops while the game loads: the game still arrives, but without an
  // interstitial.
  setOnline(false);
  waitForLoader();
  EXPECT_NE(ads->currentSWF, nullptr);
  EXPECT_EQ(root().find("advertInterstitial"), nullptr);
}

TEST_F(ServicesTest, AdvertsShowOnlyGamesThatTheAppHoldsAndLeadToTheirList) {
  enableAdverts();
  reachSelectPage();
  wait(1s);
  for (int turn = 0; turn < kGameCount; ++turn, wait(30s)) {
    // The banner's frame is the number of the game it shows, and game 3 is missing from the table.
    // Each turn lasts 30 seconds, with one turn for each game.
    EXPECT_NE(root()["advertBanner"].frame(), 3);
  }
  tap(root()["advertBanner"]);
  // Compared with the launcher's own settings, where the default link has been filled in; the
  // fixture's copy has none set.
  EXPECT_EQ(device.links, std::vector{ads->settings.moreGamesLink});
  EXPECT_EQ(logged("Banner: left the app"), 0);
  wait(1ms);
  EXPECT_EQ(logged("Banner: left the app"), 1);
}

TEST_F(ServicesTest, FailedRequestsAreRepeatedOnceASecondUntilTheyAreFilled) {
  enableAdverts();
  enableVideo();
  device.setOnline(false);
  reachSelectPage();
  // Drops what was logged on the way here, so the counts cover just the five seconds that follow.
  log.clear();
  wait(5s);
  EXPECT_EQ(logged("Video advert: request not filled"), 5);
  EXPECT_EQ(logged("Interstitial: failed"), 5);
  EXPECT_EQ(logged("Banner: failed"), 1);

  setOnline(true);
  choose(1);
  EXPECT_TRUE(ads->adverts.videoReady());
  EXPECT_NE(root().find("advertBanner"), nullptr);
  tap(root()["advertInterstitial.close_btn"]);

  // During play, a banner that fails is replaced.
  beginPlay();
  // Changes the device without telling the platform, so the game is not paused and only the
  // requests notice.
  device.setOnline(false);
  ads->adverts.showSmartBanner();
  wait(1s);
  EXPECT_EQ(root().find("advertBanner"), nullptr);
  device.setOnline(true);
  wait(1s);
  EXPECT_NE(root().find("advertBanner"), nullptr);
}

TEST_F(ServicesTest, OneVideoAGameComesBeforeTheWalkthrough) {
  enableVideo();
  reachPlay();
  acceptOffer();
  wait(4s);
  // Four seconds in, this tap must not close the video; a second later the same button does.
  tapOver(root()["advertVideo.close_btn"]);
  wait(1s);
  tap(root()["advertVideo.close_btn"]);
  EXPECT_TRUE(device.links.empty());
  wait(1s);
  EXPECT_EQ(device.links.size(), 1u);
  EXPECT_EQ(game().score, 0);

  // A video is at hand, so the second offer goes straight to the walkthrough because this game has
  // had its one, not for want of another.
  ASSERT_TRUE(ads->adverts.videoReady());
  acceptOffer();
  EXPECT_EQ(device.links.size(), 2u);

  goHome();
  choose(2);
  beginPlay();
  acceptOffer();
  EXPECT_NE(root().find("advertVideo"), nullptr);
}

TEST_F(ServicesTest, ThePromptComesEveryThirdLaunchUntilItIsSettled) {
  settings.storeAppId = "org.example.Nightlatch";
  settings.ratingLink = "https://example.org/rate";
  for (const std::string last : {"never_btn", "rate_btn"}) {
    // Starts the count of launches afresh and forgets the answer of the round before.
    disk.files.clear();
    for (const std::string& answer : {std::string("later_btn"), last}) {
      EXPECT_FALSE(promptsOnLaunch());
      EXPECT_FALSE(promptsOnLaunch());
      ASSERT_TRUE(promptsOnLaunch());
      EXPECT_EQ(root()["ratingPrompt.never_btn.label"].text(), "Don't ask again");
      tap(root()["ratingPrompt"][answer]);
    }
    // Four launches take in a third one, where an unsettled prompt would have come back.
    for (int run = 0; run < 4; ++run) EXPECT_FALSE(promptsOnLaunch());
  }
  reachPlay();
  tap(game()["rateBtn"]);
  // One link comes from the prompt's rate_btn in the second round, the other from the button in
  // the game.
  EXPECT_EQ(device.links, std::vector(2, settings.ratingLink));
}

}  // namespace
}  // namespace nightlatch
