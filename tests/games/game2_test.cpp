/*
 * Plays the second game by taps on named clips and checks its flags, frames, held items and
 * sounds. Tests reach their starting point through the walkthrough: playThrough includes the step
 * of the flag it names, playUpTo stops before it, and playOnly picks single steps. From there they
 * tap, wait for a frame or kill the app, and compare what the stage and the record then hold. The
 * steps of a test share one running game, so their order matters; where several tries must start
 * alike, returnWith puts back a saved state.
 */
#include "games/Game2/MyVar2.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using game2::Item;

class Game2Test : public GameFixture<2> {
 public:
  /// The walkthrough's steps for these flags, and none of those between them.
  void playOnly(const std::string& flags) {
    // The game has to be entered before a step can run. The flags are then played in the order
    // written, so one that yields an item must stand before one that uses it.
    enterGame(*this);
    for (const std::string& flag : words(flags)) {
      runner.play(walkthrough.steps[walkthrough.stepFor(flag)]);
    }
  }

  void waitForFrame(const std::string& path, int frame) {
    // The match is exact, not "at least", so a frame that has just gone by is not accepted.
    waitUntil([&] { return clip(path).frame() == frame; }, path + numbered(" on frame ", frame));
  }

  /// Saves as things stand, in the middle of whatever plays, and comes back in a new app.
  void saveAndResume() {
    // Settling comes last, so that callers see the new app at rest and not in the middle of its
    // return.
    background();
    killAndReturn();
    settle();
  }

  // A reference, not a copy: it follows the play, and has to be fetched again after a resume.
  const std::vector<int>& held() { return game().record().array; }
};

TEST_F(Game2Test, StoreHasItsKeys) {
  Words keys = words(R"(
      array clueArr timeCnt score gameStatus ans min sec arr backArray puzzlearry ksk objectTaken
      timerunss gesec sub mm pFrame gid
      lastFrame TopCount HitClip clue_opened ClueCount bgf DragClip panelFrame cframe menu_clicked
      obj6Num IconCount
      cross_taken hammer_taken shavel_taken knife_taken broom_taken wood_taken stick_taken
      pumkin_taken skull_taken vil_taken oil_taken ham_taken hams_taken feather_taken
      mushroom_taken finalkey_taken
      feather_hit stick_hit shavel_hit egg_hit wood_hit ball_hit cross_hit cross1_hit hams_hit
      hams1_hit feathers_hit muskroom_hit skull_hit broom_hit allhit key_hit
      num8135 countclick puzzle colordone num9468 hand cc numknow colorknow handclue sskull cccc)");
  // Numbers run from 1, with the ending after the number: a count of 2 with "bone vil" and
  // "_taken" adds bone1_taken, bone2_taken, vil1_taken and vil2_taken.
  const auto addSeries = [&](int count, const std::string& stems, const std::string& ending) {
    for (const std::string& stem : words(stems)) {
      for (int number = 1; number <= count; ++number) {
        keys.push_back(numbered(stem, number) + ending);
      }
    }
  };
  addSeries(2, "spider ball ambu arrow fire", "");
  addSeries(2, "spider ball ambu arrow fire knife bone vil", "_hit");
  addSeries(2, "bone vil", "_taken");
  addSeries(2, "clue", "_clicked");
  addSeries(3, "broom", "_hit");
  addSeries(4, "IconCount", "");
  addSeries(19, "click", "");
  for (const char* ending : {"_taken", "_hit"}) {
    addSeries(4, "egg", ending);
    addSeries(5, "eye", ending);
    addSeries(6, "feather", ending);
  }
  // The list above has 75 names. The seven single series add 10 + 16 + 4 + 2 + 3 + 4 + 19 = 58,
  // and the loop adds 2 * (4 + 5 + 6) = 30, which makes 163. Checked first, so that a slip in this
  // list is not taken for a fault in the save.
  ASSERT_EQ(keys.size(), 163);

  play("at main");
  EXPECT_EQ(saveFile(), "murken.json");
  EXPECT_THAT(savedKeys(), testing::UnorderedElementsAreArray(keys));
}

// The bar.

TEST_F(Game2Test, AllOfTwentyFourItemsCanBeReached) {
  // Thirty-two steps for twenty-four items: some of them leave nothing in the bar but are played
  // along with the pick-ups.
  playOnly(R"(
      clue1_clicked feather1_taken eye1_taken hammer_taken feather2_taken stick_taken
      feather3_taken eye2_taken pumkin_taken wood_taken colorknow sskull countclick bone2_taken
      egg2_taken ham_taken feather5_taken shavel_taken feather4_taken colordone vil_taken puzzle
      oil_taken egg4_taken broom_taken spider2 feather6_taken egg3_taken num9468 eye5_taken hand
      ball1)");
  ASSERT_EQ(held().size(), 24);

  // The first round tries the bar as play has filled it, the second as it is rebuilt from the
  // save. held() is asked for anew in each round, after the resume.
  for (const bool resumed : {false, true}) {
    if (resumed) saveAndResume();
    for (const int item : held()) {
      tap(bringIntoView(item));
      EXPECT_EQ(game().record().ans, item);
      // An item whose tap opens a close-up would leave it open for the next round, so it is closed
      // at once.
      if (game().itemCloseUps().isOpen()) tap("panel.btn");
    }
  }

  // The loop ended on the last item held, so this is where the bar stands for that item. It is
  // brought back there before the egg is picked up, and an equal x then means that the pick-up did
  // not move it.
  const double lastPage = game().bar().content().x();
  tap("pannals.mov_up1");
  EXPECT_FALSE(inputLocked());
  playOnly("stick_hit spider1 wood_hit");
  bringIntoView(held().back());
  playOnly("egg1_taken");
  EXPECT_EQ(game().bar().content().x(), lastPage) << "a pick-up does not rewind the bar";
}

TEST_F(Game2Test, AClosingCloseUpLeavesInputOffUntilTheFlightHasLanded) {
  playUpTo("hams_taken");
  tap("panel.content.hams");
  // Two moments are told apart here: the close-up is gone while input is still off, and once input
  // is back the bar has stopped. Settling instead would hide a lock that was lifted too soon.
  waitUntil([this] { return !game().itemCloseUps().isOpen(); }, "the close-up to close");
  EXPECT_TRUE(inputLocked());
  waitForInput();
  EXPECT_FALSE(game().bar().moving());
}

TEST_F(Game2Test, AHolderIsGivenAfterAResumeOnlyWhileItIsOfUse) {
  playUpTo("feathers_hit");
  // Only part of the feathers_hit step is done when the app is killed. The holder must come back
  // showing f2 in place of f1.
  use(Item::Feather6, "panel.content.w1");
  saveAndResume();
  EXPECT_TRUE(holds(Item::Holder));
  EXPECT_TRUE(game().bar().slot(Item::Holder)["f2"].visible());
  EXPECT_FALSE(game().bar().slot(Item::Holder)["f1"].visible());
}

TEST_F(Game2Test, AQuillMadeInOneOpeningLeavesNoHolder) {
  // The counterpart of the test above: the whole step is done and its product taken before the
  // kill, so the quill must be all that comes back.
  playThrough("feathers_hit");
  tap("panel.content.feather");
  saveAndResume();
  EXPECT_TRUE(isSo("has:quill !has:fan"));
}

// Places and locks.

TEST_F(Game2Test, TheMoundWantsTheShovelAndItsFeatherGone) {
  playOnly("hammer_taken shavel_taken");
  play("at f5 \n select shovel");
  // The shovel is the right item, but feather2 has not been picked up yet. That tap may itself
  // land on the feather, which is why the next script takes it with "maybe".
  tapOver("view.shovelPlace.w1");
  settle();
  ASSERT_FALSE(flag("shavel_hit"));

  play("at f5 \n maybe view.feather2 \n use hammer on view.shovelPlace.w1");
  EXPECT_FALSE(flag("shavel_hit"));
  EXPECT_TRUE(game().bar().selected(Item::Hammer));

  play("at f5 \n use shovel on view.shovelPlace.w1");
  EXPECT_TRUE(isSo("shavel_hit !has:shovel"));
}

TEST_F(Game2Test, ARightAnswerNeedsItsClueToHaveBeenSeen) {
  // In these scripts d1*8 is eight taps on d1, and d# 3 1 4 2 is one tap each on d3, d1, d4 and
  // d2. The answers are the right ones, but no step that shows a clue has been played.
  play("at f5 \n in view.lock \n tap click d1*8 d2 d3*3 d4*5");
  play("at f1 \n in view.buttonLock \n tap d# 3 1 4 2");
  play("at f15 \n in view.lock \n tap click d1*2 d2*3 d3*4 d4");
  EXPECT_TRUE(isSo("!num8135 !countclick !colordone"));
}

TEST_F(Game2Test, AWrongButtonIsForgottenOnlyOnLeavingTheYard) {
  playUpTo("countclick");
  // The right order, 3 1 4 2, is there in full behind a stray 1. A lock that looked only at the
  // last four taps would open here.
  play("in view.buttonLock \n tap d# 1 3 1 4 2");
  EXPECT_TRUE(isSo("!countclick ClueCount"));
  playOnly("countclick");
  EXPECT_THAT(game().record().clueArr, testing::IsEmpty());
}

TEST_F(Game2Test, APlateSlidesAwayOnceAndNotOnLaterVisits) {
  play("at f19");
  tap("view.lock.click");
  EXPECT_TRUE(clip("view.lock.plate").playing());
  settle();
  // The plate ends its slide on frame 1, so the frame alone does not show that it has stopped;
  // playing() is asked as well.
  EXPECT_TRUE(isSo("view.lock.plate@1"));
  EXPECT_FALSE(clip("view.lock.plate").playing());

  play("at f3");
  tap("view.dv2");
  EXPECT_TRUE(isSo("view.lock@2"));
  EXPECT_FALSE(clip("view.lock.plate").playing());
}

TEST_F(Game2Test, TheKnifeServesInTheCryptFirstToo) {
  playUpTo("knife1_hit");
  // The knife has two uses, taken here in the reverse of the walkthrough's order. It must outlast
  // whichever comes first and be spent by the other.
  playOnly("cross_hit knife2_hit");
  EXPECT_TRUE(holds(Item::Knife));
  playOnly("knife1_hit");
  EXPECT_FALSE(holds(Item::Knife));
}

TEST_F(Game2Test, TheSecondMouthOfTheOilWaitsForTheFirstArrow) {
  playThrough("ambu1_hit");
  // With the ammo already selected, a refusal can only come from the second mouth and not from an
  // empty hand.
  select(Item::Ammo);
  EXPECT_FALSE(canTap("panel.content.second.w1"));
  tapOver("panel.content.second.w1");
  EXPECT_FALSE(flag("ambu2_hit"));

  tap("panel.content.container.first.pt");
  use(Item::Ammo, "panel.content.second.w1");
  EXPECT_TRUE(flag("ambu2_hit"));
}

// The creatures.

TEST_F(Game2Test, ACreatureIsHitOnlyInsideItsWindows) {
  // Hits are tried at the ends of a window and misses one frame outside: for view.devil1, 40 and
  // 61 enclose 41 to 60, and 130 and 176 enclose 131 to 175. view.evil is tried at both ends of 21
  // to 60 and at 39 and 40 between them.
  const struct {
    const char* view;
    const char* creature;
    const char* flag;
    std::vector<int> misses;
    std::vector<int> hits;
  } creatures[] = {
      {"f2", "view.devil1", "cross_hit", {40, 61, 130, 176}, {41, 60, 131, 175}},
      {"f3", "view.evil", "cross1_hit", {20, 61}, {21, 39, 40, 60}},
  };
  playThrough("cross_taken");
  const Json before = saved();

  for (const auto& creature : creatures) {
    // Each try starts from the same save, because a hit sets the very flag that the next try
    // reads.
    const auto hitsOn = [&](int frame) {
      returnWith(before);
      play(std::string("at ") + creature.view + "\n select cross");
      tap("view.d");
      waitForFrame(creature.creature, frame);
      // Some of its frames cannot be tapped at all.
      if (canTap(creature.creature)) tap(creature.creature);
      return flag(creature.flag);
    };
    for (const int frame : creature.misses) EXPECT_FALSE(hitsOn(frame)) << frame;
    for (const int frame : creature.hits) {
      EXPECT_TRUE(hitsOn(frame)) << frame;
      // The flag tells only that the blow counted; this also asks for the cross to show in the bar
      // again.
      waitUntil([this] { return game().bar().slot(Item::Cross).visible(); }, "the cross's return");
    }
  }
}

TEST_F(Game2Test, TheEvilHitOnItsLastStandDiesAtOnce) {
  playUpTo("cross1_hit");
  select(Item::Cross);
  tap("view.d");
  waitForFrame("view.evil", 40);
  // Pressed and released without waiting, so that the next line sees the state at the blow itself.
  press("view.evil");
  release();
  EXPECT_TRUE(isSo("cc view.evil1@2"));
  settle();
  EXPECT_FALSE(holds(Item::Cross));
}

TEST_F(Game2Test, TheDevilHidesTheHotspotsOnlyWhileItLives) {
  playUpTo("cross_hit");
  select(Item::Knife);
  tap("view.d");
  // Frame 45 lies inside the window from 41 to 60, so it is the knife, not the timing, that makes
  // this a miss.
  waitForFrame("view.devil1", 45);
  tap("view.devil1");
  EXPECT_FALSE(flag("cross_hit"));
  EXPECT_FALSE(clip("view.cv5").visible());

  select(Item::Cross);
  waitForFrame("view.devil1", 135);
  tap("view.devil1");
  // Looked at again and again during the wait, so that even a brief hiding is caught. A failed
  // ASSERT_TRUE leaves only the lambda, and the test goes on.
  hooks.moment = [this] { ASSERT_TRUE(clip("view.cv5").visible()); };
  wait(40s);
  EXPECT_TRUE(canTap("view.cv4"));
}

// The vial.

TEST_F(Game2Test, ASaveDuringTheFirstRevealKeepsTheVial) {
  playThrough("vil1_taken");
  const Json before = saved();
  // A std::string, since "at " + view could not join two character pointers.
  for (const std::string view : {"f1", "main"}) {
    returnWith(before);
    play("at " + view + "\n use orangePotion on view.vialPlace.w1");
    tap("view.vialPlace.reveal.click");
    // The kill has to fall between the tap and the vial's arrival; with the vial already held, the
    // resume would prove nothing.
    ASSERT_FALSE(holds(Item::Vial));
    saveAndResume();
    EXPECT_TRUE(holds(Item::Vial)) << view;
  }
  playToEnd();  // having filled the font first
}

TEST_F(Game2Test, ARevealIsDisarmedAtItsTap) {
  playThrough("vil1_taken");
  play("at f1 \n use orangePotion on view.vialPlace.w1");
  const Clip& area = clip("view.vialPlace.reveal.click");
  // Starts as true, so that the test also fails if the callback never runs.
  bool armedOnceTapped = true;
  clip("view.vialPlace.reveal").onFrame(2, [&] { armedOnceTapped = area.armed(); });
  tap("view.vialPlace.reveal.click");
  EXPECT_FALSE(armedOnceTapped);
}

TEST_F(Game2Test, TheSecondRevealGivesNoVial) {
  playThrough("mushroom_taken");
  saveAndResume();
  EXPECT_FALSE(holds(Item::Vial));
}

// The altar.

TEST_F(Game2Test, TheAltarIsCompleteWhenTheSecondFireComesLast) {
  playUpTo("fire2");
  playOnly("vil1_taken");
  play("at f1 \n in view.vialPlace \n use orangePotion on w1 \n tap reveal.click mushroom");
  for (const char* offering : {"blueEye", "greenEye", "purpleEye", "goldEye", "redEye", "spider",
                               "spider", "bone", "jaw", "skull", "toadstool"}) {
    play(std::string("at f17 \n use ") + offering + " on view.altar.w");
  }
  // The broom comes last of the offerings, but fire2 is still missing: cc plays, yet the broom is
  // kept and allhit stays unset until the fire is lit.
  use(Item::Broom, "view.altar.w");
  EXPECT_TRUE(clip("view.altar.cc").playing());
  EXPECT_TRUE(isSo("!allhit has:broom"));

  playOnly("fire2");
  EXPECT_TRUE(isSo("allhit view.altar@6"));
  play("at f17 fresh");
  EXPECT_TRUE(isSo("view.altar@6"));
  playToEnd();
}

// Finding one's way.

TEST_F(Game2Test, TheGroveIsLeftOnlyByTheBackButton) {
  playThrough("clue1_clicked");  // a page for the book
  play("at f3");
  EXPECT_FALSE(canTap("Left_btn") || canTap("Right_btn") || canTap("view.dv1"));
  EXPECT_EQ(clip("tmt.timer_txt").text(), "0:0");

  play("at book");
  // The book lies open over the room, so a tap where the back button is must not leave f3. It
  // works again once the book is closed.
  tapOver("next_bg");
  settle();
  EXPECT_EQ(game().label(), "f3");
  tap("book.ftn");
  tap("next_bg");
  EXPECT_EQ(game().label(), "f2");
}

TEST_F(Game2Test, MovesPickUpsAndDialsHaveTheirSounds) {
  play("at main");
  // Takes the sounds of entering off the list, so that the next check sees those of the five taps
  // alone. "Button" and "button" are two different names.
  EXPECT_TRUE(heard({"Button"}));
  play("tap view.feather1 view.av1 view.lock.click view.lock.d1 Down_btn");
  EXPECT_TRUE(heard({"object", "numtext", "button"}));
}

}  // namespace
}  // namespace nightlatch
