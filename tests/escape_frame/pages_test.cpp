// The pages before and after play, and the sound switches, played on Game 1.

#include "games/game_fixture.h"

namespace nightlatch {
namespace {

// Checks the way into a game, the final page with its way back to a new game, and the two sound
// switches. The tests read the save after sending the game to the background, and compare the
// sounds heard since the previous call of heard. A call with an empty list and an unused result
// therefore just clears what came before.
class PagesTest : public GameFixture<1> {
 public:
  // Toggles rather than sets: a second call with the same name switches the sound back on. The
  // panel is closed again so that play can go on.
  void flip(const std::string& soundSwitch) {
    tap("mute_btn");
    tap("launcher.mute_bg." + soundSwitch);
    tap("launcher.mute_bg.cls");
  }
  bool musicPlays() { return session().device.musicPlaying(); }
};

TEST_F(PagesTest, OnlyPlayDiscardsASavedGameAndOnlyOnceThePlayerSaysSo) {
  playThrough("stone_taken");
  goHome(*this);
  tap("launcher.lmc.m1");
  waitToTap("loadbtn");
  // Going to the background on this page must not write over the saved game with an empty one.
  background();
  foreground();
  EXPECT_EQ(saved()["stone_taken"], true);

  tap("play_btn");
  EXPECT_TRUE(clip("launcher.NewGameMc").visible());
  tap("launcher.NewGameMc.no_Btn");
  EXPECT_FALSE(clip("launcher.NewGameMc").visible());
  background();
  EXPECT_EQ(saved()["stone_taken"], true) << "a no keeps the saved game";
  foreground();

  tap("play_btn");
  tap("launcher.NewGameMc.yes_Btn");
  EXPECT_EQ(game().label(), "instrcutionpage");
  background();
  EXPECT_EQ(saved(), nullptr);
}

TEST_F(PagesTest, TheFinalPageShowsTheScoreAndPlayAgainStartsClean) {
  playUpTo("lock_hitted");
  flip("e_snd");
  int reached = 0;
  // Keeps the highest score seen at any moment of play, so a later reset to 0 would not lower the
  // value that the final page is compared with.
  hooks.moment = [&] { reached = std::max(reached, number("score")); };
  playToEnd();
  // The hook refers to a local variable, so it must be gone before the test returns.
  hooks.moment = {};
  EXPECT_GT(reached, 0);
  EXPECT_EQ(clip("total_txt").text(), std::to_string(reached));
  EXPECT_FALSE(musicPlays());
  background();
  foreground();
  EXPECT_EQ(saved(), nullptr);

  heard({});
  tap("again_btn");
  EXPECT_EQ(clip("loadbtn").frame(), 2);
  EXPECT_EQ(enterGame(*this), playtest::Entry::NewGame);
  // The effects were switched off before the end, so a button heard now shows that the new game
  // has them on again.
  EXPECT_TRUE(heard({"Button"}) && musicPlays());
  EXPECT_TRUE(isSo("!score !gameStatus !puzzlesolved4"));
  EXPECT_EQ(number("timeCnt"), 480);
  for (int item = 1; item <= 8; ++item) {
    EXPECT_FALSE(canTap(numbered("pannals.window.content.md", item))) << item;
  }
  playToEnd();
}

TEST_F(PagesTest, EachSoundSwitchSilencesOnlyItsOwn) {
  play("at main");
  heard({});
  flip("e_snd");
  playThrough("stone_hitted");
  EXPECT_TRUE(heard({}) && musicPlays());

  flip("e_snd");
  flip("bg_snd");
  playThrough("diamond_hitted");
  EXPECT_TRUE(heard({"Button", "Button", "Button"})) << "taken, selected and used";
  EXPECT_FALSE(musicPlays());
}

TEST_F(PagesTest, MusicSwitchedOffBeforePlayStartsOnceWhenSwitchedOn) {
  play("at main");
  goHome(*this);
  tap("launcher.lmc.m1");
  flip("bg_snd");
  // Counted after the switch is off, so that only starts caused by entering the game or switching
  // on make a difference.
  const int starts = session().device.musicStarts;
  enterGame(*this);
  EXPECT_FALSE(musicPlays());
  flip("bg_snd");
  EXPECT_EQ(session().device.musicStarts, starts + 1);
}

}  // namespace
}  // namespace nightlatch
