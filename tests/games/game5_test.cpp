/*
 * Plays the fifth game through a scripted walkthrough and checks its save, item bar, locks and
 * ending. Most tests first bring the game to a named step: playUpTo stops with that step still to
 * do, playThrough does it as well. They then act by short play scripts or single taps and read
 * clips, flags or the saved JSON. Moves take time, so settle() or a wait stands before checks of
 * an end state, while checks of inputLocked() follow the tap at once.
 */
#include "games/Game5/MyVar5.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using game5::Item;

class Game5Test : public GameFixture<5> {};

TEST_F(Game5Test, StoreHasItsKeys) {
  const Words keys = words(
      "clueArr timeCnt gameStatus bgSndObj gid cleartimer backArray sizingMc dummymovieclip min "
      "sec ksk objectTaken timerunss subSoundObj score anothermov ans pFrame gesec puzzlearry arr "
      "sub mm array lastFrame TopCount HitClip menu_clicked obj12Num cccc IconCount IconCount1 "
      "IconCount2 IconCount3 IconCount4 spider1 spider2 spider3 spider4 bone1 bone2 eye1 eye2 "
      "eye3 eye4 face1 face2 face3 face4 diamond1 diamond2 pumkin1_taken pumkin2_taken "
      "pumkin3_taken pumkin4_taken skull_taken book_taken eye1_hit eye2_hit eye3_hit eye4_hit "
      "eye_hit spider1_hit spider2_hit spider3_hit spider4_hit spider_hit bone1_hit bone2_hit "
      "bone_hit skull_hit diamond1_hit diamond2_hit diamond_hit face1_hit face2_hit face3_hit "
      "face4_hit face_hit pumkin1_hit pumkin2_hit pumkin3_hit pumkin4_hit pumkin_hit bookknow "
      "shapedone broomdone countclick boy click1 click2 click3 click4 click5 click6 click7 "
      "clue1_clicked clue2_clicked");
  // Stops the test here if a key was dropped from the list above or added to it, before the save
  // is compared with it.
  ASSERT_EQ(keys.size(), 99U);
  play("at f1");
  EXPECT_EQ(saveFile(), "cauldrin.json");
  EXPECT_THAT(savedKeys(), testing::UnorderedElementsAreArray(keys));
  background();
  for (const char* handle : {"bgSndObj", "subSoundObj", "gid", "cleartimer", "anothermov"}) {
    EXPECT_TRUE(saved()[handle].is_null() || saved()[handle] == 0) << handle;
  }
}

// The introduction.

TEST_F(Game5Test, TheIntroductionOffersOnlyTheCage) {
  play("at f1");
  EXPECT_EQ(game().label(), "f1") << "the hearth passes the player on until the boy is met";
  settle();
  // A condition like view.intro@74 asks for a clip at frame 74, while a bare name like boy asks
  // for a set flag.
  EXPECT_TRUE(isSo("view.intro@74")) << "the witch's visit ends pointing at the cage";
  EXPECT_TRUE(canTap("view.mv12"));
  for (const char* shut : {"Right_btn", "Left_btn", "view.mv9", "view.pt1", "view.pumkin2"}) {
    EXPECT_FALSE(canTap(shut)) << shut;
  }
  tap("view.mv12");
  settle();
  EXPECT_TRUE(isSo("boy"));
  tap("Down_btn");
  settle();
  EXPECT_TRUE(canTap("Right_btn") && canTap("Left_btn") && canTap("view.pt1"));
  EXPECT_FALSE(canTap("view.mv12"));
}

// Pieces and sets.

TEST_F(Game5Test, OnlyTheFirstEyeFliesAndEachUseCountsDown) {
  playThrough("eye4");
  play("at f4");
  tap("view.pt");
  // Read before any settle(), as a lock that had already ended would go unnoticed.
  EXPECT_FALSE(inputLocked()) << "a further piece only counts";
  EXPECT_EQ(clip("pannals.window.content.md5.gtxt").text(), "3");
  playThrough("eye3");
  play("at f6 \n in view.set \n use eye on w1");
  settle();
  // The same 3 as before is right: the eye taken in between adds one and the use takes one away.
  EXPECT_EQ(clip("pannals.window.content.md5.gtxt").text(), "3");
  EXPECT_FALSE(game().bar().selected(Item::Eye));
}

TEST_F(Game5Test, TheTrayComesWithThePumpkinsPlacedAndLightsWithAllFour) {
  playThrough("pumkin1_taken");
  play("at item pumpkinA \n in panel.content \n use pumpkinA on w1");
  tap("panel.btn");
  settle();
  ASSERT_TRUE(holds(Item::Container));
  EXPECT_TRUE(clip("pannals.window.content.md12.f1").visible());
  EXPECT_FALSE(clip("pannals.window.content.md12.f2").visible());
  playThrough("pumkin_hit");
  EXPECT_TRUE(isSo("panel.content@2"));
}

TEST_F(Game5Test, LocksWantTheirCluesAndForgetAWrongStart) {
  playThrough("pumkin4_taken");
  // These are the right taps for this chest, made too early, so only the unlit pumpkins can keep
  // it shut.
  play("at f8 \n in view.lock \n tap d1 d2*2 d4*3");
  EXPECT_FALSE(flag("shapedone")) << "the pumpkins have not been lit";
  playThrough("spider_hit");
  // The full right sequence d1 to d9 follows one wrong d2. A lock that compared only the latest
  // nine taps would open here.
  play("at f14 fresh \n in view.lock \n tap d2 d1 d2 d3 d4 d5 d6 d7 d8 d9");
  EXPECT_FALSE(flag("countclick")) << "a wrong tap is never taken back";
  play("at f14 fresh \n in view.lock \n tap d1 d2 d3 d4 d5 d6 d7 d8 d9");
  EXPECT_TRUE(flag("countclick"));
}

TEST_F(Game5Test, DialsStopOnTheirLastSign) {
  playUpTo("broomdone");
  // Nine taps tell stopping from wrapping: a dial of six signs that began at 1 and went round
  // would stand at 4.
  play("at f19 fresh \n in view.lock \n tap d1*9");
  EXPECT_EQ(clip("view.lock.d1").frame(), 6);
  EXPECT_GT(clip("view.lock.d1").frameCount(), 4) << "more signs than any answer uses";
}

TEST_F(Game5Test, InputStaysOffFromASolveToTheEndOfItsOpening) {
  playUpTo("shapedone");
  // One tap short of d1, d2*2, d4*3. The last d4 is tapped on its own so that the lock on input
  // can be read straight after it.
  play("in view.lock \n tap d1 d2*2 d4*2");
  tap("view.lock.d4");
  EXPECT_TRUE(inputLocked());
  wait(250ms);
  EXPECT_TRUE(inputLocked()) << "nothing can leave the chest before it opens";
  settle();
  EXPECT_TRUE(isSo("view.lock@9") && !inputLocked());
}

TEST_F(Game5Test, TheBoneCopyInTheRoomAndTheRackShareTheirSockets) {
  playThrough("skull_taken");
  // The skull is set in f12 and looked for in f1, so its state has to reach the copy in the other
  // room.
  play("at f12 \n in view.set \n use skull on w1");
  settle();
  play("at f1");
  EXPECT_TRUE(isSo("view.boneCopy.skull@8 view.boneCopy.s1@1"));
}

TEST_F(Game5Test, TheBookLeavesTheLecternOnceTaken) {
  playUpTo("book_taken");
  play("at f2");
  EXPECT_TRUE(clip("view.book").visible());
  playThrough("book_taken");
  play("at f2");
  EXPECT_FALSE(clip("view.book").visible());
}

// The end.

TEST_F(Game5Test, NothingLeavesTheLastDiamondBeforeTheFinalPage) {
  playUpTo("end");
  use(Item::Diamond, "view.set.w1");
  settle();
  use(Item::Diamond, "view.set.w1");
  EXPECT_TRUE(inputLocked());
  wait(400ms);
  EXPECT_TRUE(inputLocked());
  EXPECT_FALSE(clip("Down_btn").visible());
  // Also ends when input comes back, so a gap before the final page fails the next line instead of
  // being waited out.
  waitUntil([this] { return onFinalPage() || !inputLocked(); }, "the final page");
  ASSERT_TRUE(onFinalPage());

  for (const char* button : {"again_btn", "play_btn", "next_btns"}) tap(button);
  EXPECT_EQ(game().label(), "f1");
  EXPECT_TRUE(game().record().array.empty());
}

TEST_F(Game5Test, AGameSavedAsTheLastDiamondWentInStillEnds) {
  playUpTo("end");
  background();
  Json save = saved();
  // Forges the moment between the last diamond and the final page: all sockets are filled, but the
  // player is back in f1. No diamond is left to use, so going through view.mv9 must be enough to
  // end the game.
  save["diamond1_hit"] = save["diamond2_hit"] = save["diamond_hit"] = true;
  save["lastFrame"] = 5;  // "f1"
  returnWith(save);
  ASSERT_TRUE(canTap("view.mv9"));
  tap("view.mv9");
  waitUntil([this] { return onFinalPage(); }, "the final page");
}

TEST_F(Game5Test, TheCagesLockReadiesItsOpeningAndTheFinalPageBeforeAnythingElse) {
  // The frames foreseen, up to the first of the game's own, which is the final page or a way on.
  const auto ahead = [this] {
    std::vector<int> lockFrames;
    for (const Stage::Foreseen& frame : game().stage().foreseen()) {
      // Frames of other timelines are gathered until one belongs to the game's own timeline. That
      // one is returned beside them, or 0 if none is foreseen.
      if (frame.timeline == &game().symbol()) return std::pair(lockFrames, frame.frame);
      lockFrames.push_back(frame.frame);
    }
    return std::pair(lockFrames, 0);
  };
  playUpTo("end");
  const int finalPage = game().frameNumber(GameContract::kFinalPage);
  ASSERT_EQ(game().label(), "f20");
  const auto [opening, then] = ahead();
  EXPECT_GT(opening.size(), 16u) << "the whole of the cage's opening, not just its next frames";
  EXPECT_EQ(then, finalPage);

  tap("Down_btn");
  waitForInput();
  EXPECT_EQ(ahead().second, game().frameNumber("main")) << "the room's way on, and no exit";
  // The final page is still foreseen from this room, but last, behind the ways the player can take
  // now.
  EXPECT_EQ(game().stage().foreseen().back().frame, finalPage);
}

}  // namespace
}  // namespace nightlatch
