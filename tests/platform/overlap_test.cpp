/*
 * Checks the two overlap tests against each other: one compares the boxes around clips as they
 * stand on the stage, the other what their masks leave solid. Both must follow the turns of all
 * parents.
 */
#include "platform/display/hit_test.h"
#include "platform/scene.h"

namespace nightlatch {
namespace {

TEST(Overlap, SeesThroughNestedTurnedClips) {
  // A needle 100 long with a gap in its third quarter, turned twice: it points down and to the
  // right from (200, 200).
  Scene s;
  // Each bit is 25 units, the lowest at the left, so x from 50 to 75 is empty. The turns add up to
  // 45 degrees, which puts (244, 244) about 62 along the needle, in the gap.
  const Symbol& needle = s.picture({0, -2, 100, 4}, {4, 1, {0b1011}});
  Clip& dial = s.add(s.group({placed(needle, "needle", {}, {.rotation = 15})}), "dial",
                     {.x = 200, .y = 200, .rotation = 30});
  Clip& dot = s.add(s.picture({-2, -2, 4, 4}), "dot");

  const struct {
    const char* where;
    Point position;
    bool boxes;
    bool shapes;
  } cases[] = {
      {"on the needle", {220, 220}, true, true},
      {"on its tip", {268, 268}, true, true},
      {"in its gap", {244, 244}, true, false},
      {"in a corner of its box", {260, 210}, true, false},
      {"where it would lie unturned", {290, 200}, false, false},
  };
  for (const auto& [where, position, boxes, shapes] : cases) {
    dot.setPosition(position);
    EXPECT_EQ(boxesOverlap(dial["needle"], dot), boxes) << where;
    EXPECT_EQ(shapesOverlap(dial["needle"], dot), shapes) << where;
    // The order of the clips must not matter, nor whether the needle or the dial around it is
    // asked.
    EXPECT_EQ(shapesOverlap(dot, dial), shapes) << where;
  }
}

TEST(Overlap, CountsNeitherShadowsNorNeighboursThatOnlyTouch) {
  Scene s;
  const Symbol& square = s.picture({0, 0, 10, 10});
  // The shadow covers x from 5 to 15 and would reach into the neighbour at 10, where the tile's
  // own square ends.
  Placement shadow = placed(square, "", {}, {.x = 5});
  shadow.passThrough = true;
  const Clip& tile = s.add(s.group({shadow, placed(square, "")}), "tile");
  const Clip& neighbour = s.add(square, "neighbour", {.x = 10});
  EXPECT_FALSE(boxesOverlap(tile, neighbour));
  EXPECT_FALSE(shapesOverlap(tile, neighbour));
}

}  // namespace
}  // namespace nightlatch
