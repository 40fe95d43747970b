// The timeline rules of docs/architecture.md, by number.

#include "platform/scene.h"

namespace nightlatch {
namespace {

/// Five frames, with `a` (holding `inner`) and `b` on frames 2 and 3, and another `a` on frame 4.
Clip& addMovie(Scene& s) {
  const Symbol& leaf = s.timeline({.frameCount = 3});
  const Symbol& nest = s.timeline({.frameCount = 3, .placements = {placed(leaf, "inner")}});
  // The second `a` below is a placement of its own, so frame 4 gets a new child and not the one
  // from frames 2 and 3.
  Placement keyed = placed(leaf, "b", {2, 3});
  // Poses count from the movie's frame 1, not from the placement's first frame: `b` is at 20, 20
  // on frame 2 and at 30, 30 on frame 3, and the empty first entry is for a frame it is not on.
  keyed.poses = {{}, {.x = 20, .y = 20}, {.x = 30, .y = 30}};
  const Symbol& movie =
      s.timeline({.frameCount = 5,
                  .labels = {{"open", 2}, {"shut", 4}},
                  .placements = {placed(nest, "a", {2, 3}), keyed, placed(leaf, "a", {4, 4})}});
  return s.add(movie, "movie");
}

// Scripts on one frame add up and run in the order they were registered, so a note made here comes
// before those of scripts that a rule adds later.
void noteFrames(Scene& s, Clip& clip, const std::string& prefix = "") {
  for (int frame = 1; frame <= clip.frameCount(); ++frame) {
    clip.onFrame(frame, s.noting(numbered(prefix, frame)));
  }
}

/// On frame 1, with every later frame noted.
Clip& addNotedMovie(Scene& s) {
  Clip& movie = addMovie(s);
  noteFrames(s, movie);
  // Stopped before the start, so that it waits on frame 1. Taking the notes afterwards empties
  // them, which is why no rule that begins here expects the 1 of the start.
  movie.stop();
  s.start();
  s.notes();
  return movie;
}

// Notes the frame after each step, not before it: a clip that plays from frame 1 gives 2 first.
void noteWhereItPlays(Scene& s, Clip& clip, int frames) {
  s.start();
  for (int i = 0; i < frames; ++i) {
    s.playFrames(1);
    s.note(std::to_string(clip.frame()));
  }
}

// Each entry has the rule's number and name, the notes expected in their order, and the actions
// that must lead to them. An empty text means that nothing may be noted.
const Rule kRules[] = {
    {"1_ChildrenThenScriptThenChildrensScripts", "2 script a1 inner1 b1 back",
     [](Scene& s) {
       Clip& movie = addNotedMovie(s);
       // The children can be found by path here, so they exist before this script runs, but their
       // own scripts wait until it ends. They are registered as b, inner, a and run as a, inner,
       // b: the order comes from the tree, not from the registering.
       movie.onFrame(2, [&] {
         noteFrames(s, movie["b"], "b");
         noteFrames(s, movie["a.inner"], "inner");
         noteFrames(s, movie["a"], "a");
         s.note("script");
       });
       movie.gotoAndStop(2);
       s.note("back");
     }},
    {"2_GoToRunsOnlyItsTargetAndAtOnce", "2 5 back",
     [](Scene& s) {
       Clip& movie = addNotedMovie(s);
       // The jump runs frame 5 inside this call, so 5 is noted before "back". Frames 3 and 4 are
       // passed over, and "left-behind" is dropped because the movie has left frame 2 by its turn.
       movie.onFrame(2, [&] {
         movie.gotoAndStop(5);
         s.note("back");
       });
       movie.onFrame(2, s.noting("left-behind"));
       movie.gotoAndPlay(2);
       s.playFrames(3);
     }},
    {"2_TheTargetsStopOrPlayWins", "3 4 5",
     [](Scene& s) {
       Clip& movie = addNotedMovie(s);
       // Frame 3's stop beats gotoAndPlay, so the three frames after it note nothing. Frame 4's
       // play beats gotoAndStop, so one more frame brings the 5.
       movie.onFrame(3, [&] { movie.stop(); });
       movie.onFrame(4, [&] { movie.play(); });
       movie.gotoAndPlay(3);
       s.playFrames(3);
       movie.gotoAndStop(4);
       s.playFrames(1);
     }},
    {"3_TheFrameShownIsNotShownAgain", "2 3",
     [](Scene& s) {
       Clip& movie = addNotedMovie(s);
       movie.gotoAndStop(2);
       const Owner::Token child = movie["a"].token();
       // The label "open" is frame 2, where the movie already is. Neither this nor the next call
       // notes 2 again or replaces the child, but the next one does set the movie playing, hence
       // the 3.
       movie.gotoAndStop("open");
       movie.gotoAndPlay(2);
       s.playFrames(1);
       EXPECT_FALSE(child.expired());
     }},
    {"4_ANewChildSentElsewhereSkipsItsFirstScript", "2 a3 inner1 b1",
     [](Scene& s) {
       Clip& movie = addNotedMovie(s);
       movie.onFrame(2, [&] {
         noteFrames(s, movie["a"], "a");
         noteFrames(s, movie["a.inner"], "inner");
         noteFrames(s, movie["b"], "b");
         // Frame 3 of `a` runs at once and takes the place of its frame 1, so a1 is never noted.
         // `b` is already on frame 1, so its first script is still due.
         movie["a"].gotoAndStop(3);
         movie["b"].gotoAndStop(1);  // not elsewhere
       });
       movie.gotoAndStop(2);
     }},
    {"5_AChildLivesAsLongAsItsPlacement", "",
     [](Scene& s) {
       Clip& movie = addMovie(s);
       movie.gotoAndStop(2);
       movie["a"].on(Gesture::Click, [] {});
       movie["a"].hide();
       movie["a"].raiseToTop();
       // Code now owns x, but y still follows the poses: frame 3 gives 7, 30.
       movie["b"].setX(7);
       movie.gotoAndStop(3);
       EXPECT_TRUE(movie["a"].armed() && !movie["a"].visible());
       // `a` began below `b`, so 1 is the top of two children, and the new frame has not put it
       // back.
       EXPECT_EQ(movie["a"].depth(), 1);
       EXPECT_EQ(movie["b"].position(), (Point{7, 30}));
       movie.gotoAndStop(4);
       EXPECT_TRUE(!movie["a"].armed() && movie["a"].visible());
       // `b` was gone on frame 4, so this makes a new one that knows nothing of the 7.
       movie.gotoAndStop(2);
       EXPECT_EQ(movie["b"].position(), (Point{20, 20}));
     }},
    {"6_WithScriptsItPlaysAndWraps", "1 2 3 4 5 1 2",
     [](Scene& s) {
       noteFrames(s, addMovie(s));
       s.start();
       s.playFrames(6);
     }},
    {"6_WithoutScriptsItRestsUnlessItsArtPlays", "1 1 1 2 3 1 2 2 3 3 3",
     [](Scene& s) {
       using enum Symbol::Playback;
       // Three notes of 1 for the clip at rest, then 2 3 1 2 for the loop, then 2 3 3 3 for the
       // one that plays once.
       noteWhereItPlays(s, s.add(s.timeline({.frameCount = 3}), "rest"), 3);
       noteWhereItPlays(s, s.add(s.timeline({.frameCount = 3, .playback = Loop}), "loop"), 4);
       noteWhereItPlays(s, s.add(s.timeline({.frameCount = 3, .playback = Once}), "once"), 4);
     }},
    {"6_NextFrameStopsAtTheLastAndLabelsHold", "2 open 3 open 4 shut 5 shut shut",
     [](Scene& s) {
       Clip& movie = addNotedMovie(s);
       EXPECT_EQ(movie.label(), "");
       for (int i = 0; i < 5; ++i) {
         // The fifth call finds the movie on its last frame: no script runs, and only the label is
         // noted, which gives the second "shut" in a row.
         movie.nextFrame();
         s.note(std::string(movie.label()));
       }
       EXPECT_EQ(s.stage.nextDeadline(), std::nullopt);
     }},
    {"7_AHiddenClipPlaysOnButTakesNoInput", "1 2",
     [](Scene& s) {
       // The tap at 5, 5 falls within this picture, so only the hiding can keep "pressed" out of
       // the notes.
       const Placement face = placed(s.picture({0, 0, 50, 50}), "");
       Clip& clip = s.add(s.timeline({.frameCount = 2, .placements = {face}}), "clip");
       noteFrames(s, clip);
       clip.on(Gesture::Press, s.noting("pressed"));
       clip.hide();
       s.start();
       s.tap({5, 5});
       s.playFrames(1);
     }},
    {"8_AScriptMayRemoveItsOwnClip", "2 a destroyed",
     [](Scene& s) {
       // Notes the moment at which the clip that holds it is destroyed.
       struct Witness {
         explicit Witness(Action action) : destroyed(std::move(action)) {}
         ~Witness() { destroyed(); }
         Action destroyed;
       };
       Clip& movie = addNotedMovie(s);
       movie.gotoAndStop(2);
       Clip& child = movie["a"];
       child.attach<Witness>(s.noting("destroyed"));
       child.onFrame(2, [&] {
         // Removal takes the child out of the tree, but it is destroyed only after its script has
         // ended. So its name can still be read, and "a" comes before "destroyed".
         movie.removeChild(child);
         child.moveTo(s.stage.root(), 0);  // too late
         s.note(child.name());
       });
       child.play();
       s.playFrames(5);
     }},
    {"8_AMovedChildLeavesItsOldTimelineBehind", "2 5 delay a",
     [](Scene& s) {
       Clip& movie = addNotedMovie(s);
       movie.gotoAndStop(2);
       movie["a"].after(10ms, s.noting("delay"));
       // Frame 5 has no `a`, and a child still in the movie would go with its delay. Under the
       // root it outlives the jump, and the delay fires.
       movie["a"].moveTo(s.stage.root(), 0);
       movie.gotoAndStop(5);
       s.playFrames(1);
       s.note(s.stage.root().children().front()->name());
     }},
    {"9_WhatAClipOwnsDiesWithIt", "2 5 survivor",
     [](Scene& s) {
       Clip& movie = addNotedMovie(s);
       movie.onFrame(2, [&] {
         Clip& inner = movie["a.inner"];
         // Registered while frame 2's script runs, so `inner` still has its first script to come.
         // The jump to 5 destroys it first, and of all these only the movie's own delay is left.
         inner.onFrame(1, s.noting("script"));
         inner.after(10ms, s.noting("delay"));
         inner.everyFrame(s.noting("interval"));
         inner.tween(10ms, {.x = 1}, s.noting("tween"));
         movie.after(20ms, s.noting("survivor"));
         movie.gotoAndStop(5);
       });
       s.stage.runEvent([&] { movie.gotoAndStop(2); });
       s.playFrames(3);
       EXPECT_EQ(s.stage.nextDeadline(), std::nullopt);
     }},
    {"10_ATweenIsReplacedOnItsOwnPropertyOnly", "second y",
     [](Scene& s) {
       Clip& clip = addMovie(s);
       clip.tween(1s, {.x = 100}, s.noting("first"));
       clip.tween(1s, {.y = 100}, s.noting("y"));
       clip.tween(1s, {.alpha = 0}, s.noting("alpha"));
       s.stage.advanceBy(500ms);
       EXPECT_EQ(clip.x(), 75);  // eased out
       // Takes over x from 75, so "first" is never noted, while y runs on to its end. Setting
       // alpha directly likewise ends the alpha tween without its completion.
       clip.tween(100ms, {.x = 0.1}, s.noting("second"));
       clip.setAlpha(0.5);
       s.stage.advanceBy(7s);
       EXPECT_EQ(clip.pose(), (Pose{.x = 0.1, .y = 100, .alpha = 0.5}));
       EXPECT_FALSE(s.stage.moving());
     }},
    {"10_AllTweensAdvanceBeforeAnyCompletes", "started unmoved moved",
     [](Scene& s) {
       Clip& still = addMovie(s);
       Clip& mover = addMovie(s);
       // Both tweens end in the same step and this one completes first. It must already see the
       // other clip at 9, though that clip's own completion has not run.
       still.glideTo({0, 0}, 1s, [&] { s.note(mover.x() == 9 ? "unmoved" : "too-early"); });
       mover.glideTo({9, 0}, 1s, s.noting("moved"));
       s.stage.advanceBy(999ms);
       s.note("started");
       s.stage.advanceBy(1ms);
     }},
    {"10_ACompletionMayEndATweenThatArrivedWithIt", "first",
     [](Scene& s) {
       Clip& a = addMovie(s);
       Clip& b = addMovie(s);
       a.glideTo({9, 0}, 1s, [&] {
         s.note("first");
         // The tween of `b` has also reached its end in this step, yet with its clip gone its
         // completion must not run.
         s.stage.root().removeChild(b);
       });
       b.glideTo({9, 0}, 1s, s.noting("second"));
       s.stage.advanceBy(2s);
     }},
};

class TimelineRule : public testing::TestWithParam<Rule> {};

TEST_P(TimelineRule, Holds) { GetParam().check(); }

// Each entry becomes a test of its own, so one broken rule does not hide the others.
INSTANTIATE_TEST_SUITE_P(, TimelineRule, testing::ValuesIn(kRules), Rule::nameOf);

TEST(Timeline, WhatTheArtLacksIsNamedWithItsPath) {
  Scene s;
  Clip& movie = addMovie(s);
  movie.gotoAndStop(2);
  // Gives the text of an ArtError, or "none" if nothing was thrown. Any other exception passes
  // through and fails the test.
  const auto complaint = [](const Action& action) -> std::string {
    try {
      action();
    } catch (const ArtError& error) {
      return error.what();
    }
    return "none";
  };
  EXPECT_EQ(complaint([&] { movie["a"]["lid"]; }), "movie.a has no child lid on frame 1");
  EXPECT_EQ(complaint([&] { movie["a.inner"].gotoAndPlay("a9"); }),
            "movie.a.inner has no label a9");
  EXPECT_EQ(complaint([&] { movie.gotoAndStop(6); }), "movie has no frame 6");
}

TEST(Clock, OneLongStepRunsEverythingAtItsOwnMoment) {
  Scene s;
  Clip& clip = addMovie(s);
  const auto noteTime = [&] { s.note(std::to_string(s.stage.now() / 1ms)); };
  const TimerId interval = clip.every(30ms, noteTime);
  // The inner delay counts from 40, the moment of the outer one, and not from the end of the hour,
  // so it notes 45. The interval notes 30 and 60, and the tween's end at 70 cancels it before 90.
  clip.after(40ms, [&] { clip.after(5ms, noteTime); });
  clip.tween(70ms, {.x = 1}, [&] { s.stage.scheduler().cancel(interval); });
  s.stage.advanceBy(1h);
  EXPECT_EQ(s.notes(), "30 45 60");
}

}  // namespace
}  // namespace nightlatch
