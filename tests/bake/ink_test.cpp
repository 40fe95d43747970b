/*
 * Checks that renderInk crops a drawing to the pixels it paints, neither too tight nor too loose.
 * The reference is the same SVG painted by rasterise on a larger canvas, moved by a known shift
 * that must be added to a patch's corner before the two compare. One test compares bounds, one the
 * opaque flag of large backdrops, and one the alpha of a patch cut to a rectangle.
 */
#include "bake/ink.h"

#include <gtest/gtest.h>

namespace nightlatch::bake {
namespace {

// The outline alone misleads in these cases. The rect at -90 is 30 wide and its thrown copy sits
// 120 further on, so the ink runs from -90 to 60 with a gap, while the clipped circle inks only 10
// to 30 of its 1800 units.
TEST(Ink, NothingIsCutOffAndNothingBlankIsKept) {
  const std::string filters = R"svg(<defs>
    <filter id="blur" x="-9" y="-9" width="19" height="19"><feGaussianBlur stdDeviation="20"/></filter>
    <filter id="shadow" x="-9" y="-9" width="19" height="19">
      <feOffset dx="40" dy="9"/><feComposite in="SourceGraphic"/>
    </filter>
    <filter id="thrown" x="-9" y="-9" width="19" height="19">
      <feOffset dx="120"/><feComposite in="SourceGraphic"/>
    </filter>
    <clipPath id="piece"><rect x="10" y="10" width="20" height="20"/></clipPath></defs>)svg";
  for (const char* shape : {
           R"svg(<circle r="20" filter="url(#blur)"/>)svg",
           R"svg(<rect x="-90" width="30" height="30" filter="url(#shadow)"/>)svg",
           R"svg(<rect x="-90" width="30" height="30" filter="url(#thrown)"/>)svg",
           R"svg(<path d="M0 0l60 12L0 24" fill="none" stroke="red" stroke-width="12"/>)svg",
           R"svg(<path d="M-50 3h100" stroke="red" stroke-width=".4" opacity=".5"/>)svg",
           R"svg(<circle r="900" clip-path="url(#piece)"/>)svg",
           R"svg(<rect width="10%" height="10%"/>)svg",
       }) {
    const Patch patch = renderInk(filters + shape, 1).patch;
    const Rect expected = rasterise(filters + shape, {.tx = 200, .ty = 200}, 400, 400).ink(1);
    EXPECT_NEAR(patch.corner.x + 200, expected.x, 1) << shape;
    EXPECT_NEAR(patch.corner.y + 200, expected.y, 1) << shape;
    EXPECT_NEAR(patch.image.width, expected.width, 2) << shape;
    EXPECT_NEAR(patch.image.height, expected.height, 2) << shape;
  }
}

TEST(Ink, ABackdropMayHaveSeamsButNoHoles) {
  // Both paths half cover pixel row 200, which antialiasing leaves short of full alpha; the patch
  // still counts as opaque.
  const Ink seamed = renderInk("<path d='M-9-9h900v209.5H-9z'/><path d='M0 200.5h800v300H0z'/>", 1);
  EXPECT_TRUE(seamed.opaque);
  EXPECT_EQ(seamed.patch.corner, Point{});
  EXPECT_EQ(seamed.patch.image.width, 800);
  EXPECT_FALSE(renderInk("<path d='M0 0h800v480H0zM99 99v5h5v-5z'/>", 1).opaque);
}

// The rect runs from -600 to 300, so clipping it at 0 before the blur would fade the patch's left
// edge.
TEST(Ink, ACutKeepsWhatBlursInFromBeyondIt) {
  const std::string svg = R"svg(<defs><filter id="blur" x="-1" y="-1" width="3" height="3">
    <feGaussianBlur stdDeviation="18"/></filter></defs>
    <rect x="-600" y="40" width="900" height="60" filter="url(#blur)"/>)svg";
  const Rect sight{0, 0, 400, 200};
  const Patch patch = renderInk(svg, 1, sight).patch;
  EXPECT_EQ(patch.corner.x, 0);
  EXPECT_LE(patch.image.width, 400);
  const Image whole = rasterise(svg, {.tx = 700}, 1200, 200);
  int worst = 0;
  for (int y = 0; y < patch.image.height; ++y) {
    for (int x = 0; x < patch.image.width; ++x) {
      const int kept = patch.image.alphaAt(x, y);
      const int full = whole.alphaAt(x + 700, y + static_cast<int>(patch.corner.y));
      worst = std::max(worst, std::abs(kept - full));
    }
  }
  EXPECT_LE(worst, 1);
  EXPECT_TRUE(renderInk(svg, 1, Rect{500, 0, 100, 100}).patch.image.pixels.empty());
}

}  // namespace
}  // namespace nightlatch::bake
