/*
 * Feeds small SVG sources through the bake tools and checks what comes out, using a Studio as a
 * throwaway assets folder. The Notation tests either collect mistakes with check(), which reads
 * the folder again at each call, or run the expression code directly through rounds and
 * substitute. The Preview test hands the same kind of package to preview and reads single pixels
 * of the image.
 */
#include "bake/expression.h"
#include "bake/preview.h"
#include "bake/studio.h"

namespace nightlatch::bake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Notation, EachMistakeIsReportedWithFileLineAndElement) {
  const std::pair<std::string, std::string> cases[] = {
      {"<g></symbol>", "bad XML: Start-end tags mismatch"},
      {"<use href='#none'/>", "<use>: unknown id 'none'"},
      {"<rect fill='url(#none)'/>", "<rect>: unknown id 'none'"},
      {"<use href='#twice'/>", "<use>: ambiguous id 'twice': Game/b.svg:2 and Game/c.svg:2"},
      {"<rect data-thru=''/>", "<rect>: unknown attribute data-thru"},
      {"<rect x='1' x='2'/>", "<rect>: x is given twice"},
      {"<g data-frames='3' data-labels='end:4'/>",
       "<g>: label 'end' names frame 4, past the last frame, 3"},
      {"<rect data-on='2-10'/>", "<rect>: data-on names frame 10, past the last frame, 9"},
      {"<rect data-on='5-2'/>", "<rect>: data-on: '5-2' runs backwards"},
      {"<g data-name='a' data-on='1-4'/><g><g data-name='a' data-on='4-'/></g>",
       "<g data-name=\"a\">: two children are called 'a' on frame 4"},
      {"<g data-keys='1: spin=2'/>", "<g>: data-keys: unknown value 'spin'"},
      {"<g data-keys='3: x=1; 2: x=0'/>", "<g>: data-keys: key 2 is out of order"},
      {"<g data-keys='12: x=1'/>", "<g>: data-keys names frame 12, past the last frame, 9"},
      {"<rect data-for='i in 1..3' x='{j}'/>", "<rect>: in {j}: unknown variable 'j'"},
      {"<rect data-for='i to 3'/>", "<rect>: data-for: expected 'i in 1..9' or 'c in A B C'"},
      {"<g transform='skewX(9)'><g data-name='a'/></g>",
       "<g data-name=\"a\">: a clip cannot be skewed"},
      {"<use href='#leaf' data-still='2'/>",
       "<use>: data-still: frame 2 is past the last frame, 1"},
      {"<use href='#s'/>", "<symbol id=\"s\">: contains itself"},
      {"<g id='g'><use href='#g'/></g>", "<use>: 'g' contains itself"},
  };
  // A new Studio per case keeps the files of one case out of the next. ElementsAre with one line
  // also means that nothing else is reported beside it.
  for (const auto& [content, message] : cases) {
    Studio studio;
    studio.draw("Game/a.svg", "<symbol id='s' data-frames='9'>" + content + "</symbol>");
    studio.draw("Game/b.svg", "<g id='twice'/><symbol id='leaf'/>");
    studio.draw("Game/c.svg", "<g id='twice'/>");
    EXPECT_THAT(studio.check(), ElementsAre("Game/a.svg:2: " + message)) << content;
  }
}

// The kit's dangling '#item1' is reported only once the game uses slot, and the report goes when a
// Game file defines the id.
TEST(Notation, TheKitMayLeaveIdsToAGameUntilTheGameUsesThem) {
  Studio studio;
  studio.draw("kit/bar.svg", "<symbol id='slot'><use href='#item1'/></symbol>");
  studio.draw("Game/game.svg", "<symbol id='game'/>");
  EXPECT_THAT(studio.check(), IsEmpty());
  studio.draw("Game/game.svg", "<symbol id='game'><use href='#slot'/></symbol>");
  EXPECT_THAT(studio.check(), ElementsAre("kit/bar.svg:2: <use>: unknown id 'item1'"));
  studio.draw("Game/items.svg", "<g id='item1'/>");
  EXPECT_THAT(studio.check(), IsEmpty());
}

TEST(Notation, BracesHoldArithmetic) {
  // The inner rounds gives i = 6, 7, 8, 9, so at(2) is i = 8; the outer one then gives c = B with
  // c.n = 2. So (1-i)%5 is -7%5 = 3, a remainder that is not negative as it would be in C++, and
  // -i/16 + 2*3 is 5.5.
  const Variables variables = rounds("c in A B C", rounds("i in 6..9", {}).at(2)).at(1);
  const std::pair<std::string, std::string> cases[] = {
      {"s{i} {c}{c.n}", "s8 B2"},
      {"{(i-1)%6*60} {floor((i-1)/6)*60}", "60 60"},
      {"{-i/16 + 2*3} {(1-i)%5}", "5.5 3"},
      {"{sin(30)} {cos(90)}", "0.5 0"},
      {"{pick(c.n, #f00, url(#gold))} {pick(1, i*2, 0)} {pick(2, 1, 007)}", "url(#gold) 16 007"},
      {"{floor(noise(i))} {noise(3)-noise(3)}", "0 0"},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(substitute(text, variables), result);
}

TEST(Preview, ShowsTheChosenFramesInSpiteOfMistakesElsewhere) {
  Studio studio;
  // Neither this broken file nor the unknown id in the symbol "unused" below may reach mistakes,
  // since the room needs neither.
  studio.write("Game/broken.svg", "<svg><g></svg>");
  studio.draw("kit/paint.svg",
              "<linearGradient id='ink'><stop stop-color='red'/></linearGradient>");
  studio.draw("Game/room.svg", R"svg(
    <linearGradient id="ink"><stop stop-color="blue"/></linearGradient>
    <symbol id="unused"><use href="#none"/></symbol>
    <symbol id="lamp" data-labels="lit:2"><rect data-on="2" width="9" height="9"/></symbol>
    <symbol id="room">
      <use href="#lamp" data-name="a" fill="url(#ink)"/>
      <use href="#lamp" data-name="b" x="10"/>
      <use href="#lamp" data-still="lit" x="20" fill="lime"/>
      <rect data-name="c" data-hidden="" x="30" width="9" height="9"/>
      <g data-play="once" data-mask="40 0 10 10">
        <rect width="20" height="9" data-keys="1: ; 5: x=40"/>
      </g>
    </symbol>)svg");
  Mistakes mistakes;
  const Image image =
      preview(Sources(studio.package()),
              {.subjects = {"room"}, .choices = {{"a", "lit"}}, .background = "none"}, mistakes);
  std::vector<std::uint32_t> seen;
  // Samples row 5 at x = 5, 15 and so on to 55. Blue shows that Game's ink wins over the kit's
  // red, and b stays on frame 1, where its lamp draws nothing. With x=40 from its last key the
  // masked rect covers 40 to 60, and the mask keeps 40 to 50, so 45 is black and 55 empty.
  for (int x = 5; x < 60; x += 10) seen.push_back(image.pixels[5 * image.width + x]);
  EXPECT_THAT(seen, ElementsAre(0xFF0000FF, 0, 0xFF00FF00, 0, 0xFF000000, 0));
  EXPECT_THAT(mistakes.lines(), IsEmpty());
}

}  // namespace
}  // namespace nightlatch::bake
