/*
 * Bakes small art projects and reads the results back. The build tests write SVG drawings or ABC
 * tunes into a `Studio`, bake them, then open a `Library` on the output folder and check what it
 * finds; the last test gives `Library` damaged indexes directly. `pictureOf` and `headerOf` lead
 * from a placement to its image file, so that sizes can be checked in pixels too.
 */
#include <webp/decode.h>

#include "bake/encode.h"
#include "bake/studio.h"
#include "platform/display/baked_format.h"

namespace nightlatch::bake {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

std::string game(const std::string& content) {
  return "<symbol id='game' data-export=''>" + content + "</symbol>";
}

// Goes down through first placements until a symbol has a picture of its own. If there is neither,
// `at(0)` throws and the test fails.
const Picture& pictureOf(const Placement& placement) {
  const Symbol& symbol = *placement.symbol;
  return symbol.picture ? *symbol.picture : pictureOf(symbol.placements.at(0));
}

WebPBitstreamFeatures headerOf(const Picture& picture) {
  const std::string bytes = readFile(picture.file);
  WebPBitstreamFeatures header{};
  WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &header);
  return header;
}

TEST(Build, TimelinesComeThrough) {
  Studio studio;
  studio.draw("Game/game.svg", R"svg(
    <symbol id="game" data-export="" data-labels="end:12 start:1" data-rate="12" data-play="loop"
            data-mask="1 2 3 4">
      <g data-on="2-5,9-" transform="translate(100 0) scale(2)" opacity=".5" data-through="">
        <g data-name="lid" data-on="4-" transform="translate(5 5)" data-pivot="10 0"
           data-keys="2: ; 4: ; 6: rotate=90 x=4 ease=in; 8: alpha=0 ease=step; 11:"/>
      </g>
      <g data-name="flipped" data-hidden="" transform="scale(-1 1)" data-keys="1: y=3; 9: y=3"/>
      <text data-name="clock" data-text="" x="7" y="8" font-size="20" fill="#fc8" stroke="#102030"
            stroke-width="3" text-anchor="end">9:59</text>
      <g font-family="Vollkorn"><text data-name="word" data-text="">Go</text></g>
    </symbol>)svg");
  studio.bake();
  const Library library(studio.out());
  const Symbol& symbol = library.symbol("game");
  EXPECT_EQ(symbol.frameCount, 12);
  EXPECT_EQ(symbol.framesPerSecond, 12);
  EXPECT_EQ(symbol.playback, Symbol::Playback::Loop);
  EXPECT_EQ(symbol.mask, (Rect{1, 2, 3, 4}));
  EXPECT_THAT(symbol.labels, ElementsAre(FieldsAre("start", 1), FieldsAre("end", 12)));
  ASSERT_EQ(symbol.placements.size(), 4u);

  const Placement& lid = symbol.placements[0];
  EXPECT_EQ(lid.name, "lid");
  EXPECT_TRUE(lid.passThrough);
  // The frames on which both the outer group (2-5 and 9 onwards) and the lid (4 onwards) show.
  EXPECT_THAT(lid.spans, ElementsAre(FieldsAre(4, 5), FieldsAre(9, 12)));
  // The group's transform is folded into the lid's: x is 100 + 2 * 5 = 110, and y is 2 * 5 = 10.
  EXPECT_EQ(lid.poseOn(1), (Pose{110, 10, 2, 2, 0, 0.5}));
  // Frame 5 is half way from key 4 to key 6, whose `ease=in` squares the share: 0.5 * 0.5 * 90 =
  // 22.5.
  EXPECT_EQ(lid.poseOn(5).rotation, 22.5);
  // The step to key 8 holds the pose of key 6. There the lid's origin is at (9, 5) and its pivot
  // at (19, 5); a quarter turn about the pivot brings the origin to (19, -5), which the group's
  // scale and shift make (138, -10).
  EXPECT_EQ(lid.poseOn(7), (Pose{138, -10, 2, 2, 90, 0.5}));
  // Key 11 sets nothing, yet alpha stays 0: a key keeps what earlier ones have set.
  EXPECT_EQ(lid.poseOn(12).alpha, 0);
  EXPECT_EQ(lid.poses.size(), 5u);

  EXPECT_TRUE(symbol.placements[1].hidden);
  EXPECT_THAT(symbol.placements[1].poses, ElementsAre(Pose{.y = 3, .scaleX = -1}));
  EXPECT_THAT(symbol.placements[2].poses, ElementsAre(Pose{7, 8}));
  EXPECT_THAT(symbol.placements[2].symbol->text.value(),
              FieldsAre("9:59", 20, TextStyle::Anchor::End, 0xFFCC88, 0x102030, 3,
                        TextStyle::Face::Figures));
  EXPECT_EQ(symbol.placements[3].symbol->text.value().face, TextStyle::Face::Words);
  // `lid` names a placement, not an exported symbol.
  EXPECT_THROW(library.symbol("lid"), ArtError);
}

TEST(Build, PicturesAndMasksComeThrough) {
  Studio studio;
  studio.draw("Game/game.svg", game(R"svg(
    <rect x="-50" y="-50" width="900" height="600"/><g><circle r="9" fill="red"/></g>
    <g data-name="ring"><circle r="40" opacity=".2"/><circle r="25" fill="none" stroke="red" stroke-width="10"/></g>
    <rect data-name="spot" data-hit="" x="7" y="9" width="48" height="48" fill="none" opacity="0"/>
    <g data-density="2"><rect data-name="big" transform="scale(3)" width="10" height="10"/></g>)svg"));
  studio.bake();
  const Library library(studio.out());
  const auto& placements = library.symbol("game").placements;
  // Five elements make four placements: the unnamed rectangle and the circle after it become one
  // picture.
  ASSERT_EQ(placements.size(), 4u);

  const Picture& backdrop = pictureOf(placements[0]);
  EXPECT_TRUE(backdrop.opaque);
  EXPECT_EQ(backdrop.bounds, kStage);
  // The stage is 800 units wide, so a unit gets 1280 / 800 = 1.6 pixels.
  EXPECT_EQ(headerOf(backdrop).width, 1280);
  EXPECT_FALSE(headerOf(backdrop).has_alpha);

  const Picture& ring = pictureOf(placements[1]);
  EXPECT_TRUE(headerOf(ring).has_alpha);
  EXPECT_EQ(ring.bounds, (Rect{-40, -40, 80, 80}));
  // The faint disc of radius 40 counts for the bounds but not as solid. The stroke, 10 wide around
  // radius 25, runs from 20 to 30, which makes 60 across.
  EXPECT_NEAR(ring.solidBounds.width, 60, 1);
  for (double x = -39.5; x < 40; ++x) {
    EXPECT_EQ(ring.covers({x, 0.5}), std::abs(x) > 20 && std::abs(x) < 30) << x;
  }

  const Picture& spot = pictureOf(placements[2]);
  EXPECT_FALSE(spot.drawn());
  EXPECT_EQ(spot.solidBounds, (Rect{7, 9, 48, 48}));
  EXPECT_TRUE(spot.covers({30, 30}));
  // 10 units * scale 3 * density 2 * 1.6 pixels = 96.
  EXPECT_EQ(headerOf(pictureOf(placements[3])).width, 96);
}

// Still art without a name is cut to the stage, and so is the named `view`, whose limits are
// carried back through its transform: (0 - 100) / 0.5 = -200 and (800 - 100) / 0.5 = 1400.
// `panel`, `slider` and the group with keys keep their full width.
TEST(Build, AGameBakesOnlyWhatCanComeIntoSight) {
  Studio studio;
  studio.draw("Game/game.svg", R"svg(
    <symbol id="strip"><rect x="-1000" y="400" width="3000" height="8"/></symbol>
    <symbol id="game" data-export="">
      <rect x="-900" y="300" width="2600" height="20"/>
      <g data-through=""><circle cx="-500" cy="100" r="20"/></g>
      <g data-name="view" transform="translate(100 0) scale(.5)">
        <rect x="-2000" y="100" width="6000" height="10"/>
      </g>
      <g data-name="panel"><rect x="-2000" y="200" width="6000" height="10"/></g>
      <g data-keys="1: ; 9: x=-900"><rect x="-2000" y="250" width="6000" height="10"/></g>
      <use href="#strip"/>
      <g data-name="slider"><use href="#strip"/></g>
    </symbol>)svg");
  studio.bake();
  const Library library(studio.out());
  const auto& placements = library.symbol("game").placements;
  ASSERT_EQ(placements.size(), 7u);

  const Picture& floor = pictureOf(placements[0]);
  EXPECT_EQ(floor.bounds, (Rect{0, 300, 800, 20}));
  EXPECT_EQ(headerOf(floor).width, 1280);
  // The circle runs from -520 to -480, wholly off the stage: its placement stays, with nothing to
  // draw.
  EXPECT_FALSE(pictureOf(placements[1]).drawn());
  // The room's own units, in which the stage runs from -200 to 1400.
  EXPECT_EQ(pictureOf(placements[2]).bounds, (Rect{-200, 100, 1600, 10}));
  // Code may move a clip that it can name, and keys move it anyway.
  for (int moved : {3, 4}) EXPECT_NEAR(pictureOf(placements[moved]).bounds.width, 6000, 3) << moved;
  // One and the same picture, still but also inside a clip that may move.
  for (int strip : {5, 6}) EXPECT_NEAR(pictureOf(placements[strip]).bounds.width, 3000, 3) << strip;
}

TEST(Build, BakesAgainOnlyWhatAChangeReaches) {
  Studio studio;
  const auto paintKit = [&studio](const std::string& colour) {
    studio.draw("kit/paint.svg", "<linearGradient id='gold'><stop stop-color='" + colour +
                                     "'/></linearGradient><circle id='dot' r='5'/>");
  };
  paintKit("gold");
  // The three dots share one picture and the gold circle has its own: four placements, two
  // pictures.
  studio.draw("Game/game.svg", game(R"svg(
    <use data-for="i in 1..3" data-name="d{i}" href="#dot" x="{i*20}"/>
    <circle r="9" fill="url(#gold)"/>)svg"));
  EXPECT_THAT(studio.bake(), FieldsAre(2, 0, 2));
  EXPECT_EQ(studio.bake().baked, 0);
  paintKit("tan");
  // Only the circle is filled with the gradient, so the dots' picture is not baked again.
  EXPECT_EQ(studio.bake().baked, 1);
  EXPECT_EQ(filesIn(studio.out(), ".webp").size(), 2u);

  studio.draw("Game/game.svg", game("<use href='#none'/>"));
  Mistakes mistakes;
  studio.bake(mistakes);
  EXPECT_FALSE(mistakes.empty());
  // A bake with mistakes leaves the library of the last good one in place.
  EXPECT_EQ(Library(studio.out()).symbol("game").placements.size(), 4u);
}

/// In seconds, from the position that the last page of an Ogg file ends on.
double duration(const std::filesystem::path& file) {
  const std::string bytes = readFile(file);
  std::int64_t samples = 0;
  // The position comes after the four letters and two single bytes, hence the 6. It is stored
  // little-endian and copied as it stands, so the machine must be little-endian too.
  bytes.copy(reinterpret_cast<char*>(&samples), sizeof samples, bytes.rfind("OggS") + 6);
  return static_cast<double>(samples) / 44100;
}

TEST(Build, MusicKeepsItsLengthAndEffectsLoseTheirSilence) {
  // Four beats at 120 a minute last 2 s and four at 60 last 4 s: 6 s in all, of which only the
  // first beat holds a note.
  const std::string tune =
      "M:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 115\nC z3 | [Q:1/4=60] z4 |]\n";
  Studio studio;
  studio.write("Game/sound/music.abc", "X:1\nT:Button\n% loop\n" + tune);
  studio.write("kit/sound/tick.abc", "X:1\nT:button\n" + tune);
  studio.bake();
  const Library library(studio.out());
  EXPECT_NEAR(duration(library.sound("Button")), 6, 1e-4);
  EXPECT_LT(duration(library.sound("button")), 2);
  EXPECT_THROW(library.sound("BUTTON"), ArtError);

  studio.write("Game/sound/bad.abc", "X:1\nT:bad\nK:C\nC ? D|]\n");
  Mistakes mistakes;
  studio.bake(mistakes);
  EXPECT_THAT(mistakes.lines(),
              ElementsAre(HasSubstr("Game/sound/bad.abc:1: Error in line-char 4")));
}

TEST(Library, AMissingOrDamagedIndexIsAnArtError) {
  const ScratchFolder folder;
  EXPECT_THROW(Library{folder.path()}, ArtError);
  // The first index is cut short; the second is whole JSON, but its symbol 0 is placed inside
  // itself.
  for (const char* index : {R"({"symbols":[)", R"({"symbols":[{"placements":[{"symbol":0}]}]})"}) {
    writeFile(folder.path() / kLibraryIndex, gzipped(index));
    EXPECT_THROW(Library{folder.path()}, ArtError) << index;
  }
}

}  // namespace
}  // namespace nightlatch::bake
