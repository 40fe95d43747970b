/*
 * Draws hand-made scenes into a frame in memory and checks single pixels, the extent of a colour
 * or whole frames. The fixture is itself a Scene: tests add clips to its stage, and its pictures
 * are written as PNG files to a folder of the process's own, which goes when the test ends. The
 * helpers that read the frame draw the stage first, so a change to a clip shows in the next check.
 */
#include "platform/sdl/renderer.h"

#include <unistd.h>

#include <random>

#include "platform/scene.h"

namespace nightlatch {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0xFF0000;
constexpr Colour kBlue = 0x0000FF;

/// Draws at one pixel a unit.
class Rendering : public testing::Test, protected Scene {
 protected:
  Rendering() {
    create_directories(folder_);
    renderer.resize(800, 480);
  }
  ~Rendering() override { remove_all(folder_); }

  /// A picture 64 pixels square, of 0xAARRGGBB with plain alpha.
  const Symbol& painted(const Rect& bounds, std::uint32_t (*pixelAt)(int x, int y)) {
    const Image image(64, 64);
    for (int i = 0; i < 64 * 64; ++i) image.pixels()[i] = pixelAt(i % 64, i / 64);
    // The count gives each picture its own file, so that a later one in the same test does not
    // replace an earlier one.
    const std::filesystem::path file = folder_ / (std::to_string(++files_) + ".png");
    image.save(file);
    return timeline({.picture = Picture{file, bounds, bounds}});
  }

  /// Red on the left and blue on the right, around its origin.
  const Symbol& flag() {
    return painted({-32, -32, 64, 64},
                   [](int x, int) { return 0xFF000000 | (x < 32 ? kRed : kBlue); });
  }

  // Drops the top byte, so that colours compare as plain 0xRRGGBB.
  Colour at(int x, int y) {
    renderer.draw(stage);
    return renderer.frame().pixels()[y * renderer.frame().width() + x] & kWhite;
  }

  /// The box around the pixels of that colour.
  Rect extentOf(Colour colour) {
    // Counts exact matches only, so pixels blended at an edge lie outside the box. If the colour
    // is nowhere, the box stays empty.
    renderer.draw(stage);
    const int width = renderer.frame().width();
    Rect box;
    for (int i = 0; const std::uint32_t pixel : renderer.frame().pixels()) {
      if ((pixel & kWhite) == colour)
        box = box.united({1.0 * (i % width), 1.0 * (i / width), 1, 1});
      ++i;
    }
    return box;
  }

  Renderer renderer{NIGHTLATCH_BAKED_DIR};

 private:
  std::filesystem::path folder_ = testing::TempDir() + numbered("nightlatch-pictures-", getpid());
  int files_ = 0;
};

// The changes build on each other: the negative scale puts red on the right, and the quarter turn
// then takes it to the bottom. That leaves blue at (100, 80), where half alpha over black gives
// about 0x80.
TEST_F(Rendering, PosesAndMasksAPicture) {
  Clip& clip = add(flag(), "flag", {.x = 100, .y = 100});
  EXPECT_EQ(extentOf(kRed), (Rect{68, 68, 32, 64}));
  clip.setScale(-1);
  EXPECT_EQ(extentOf(kRed), (Rect{100, 68, 32, 64}));
  clip.setRotation(90);
  EXPECT_EQ(at(100, 120), kRed);
  clip.setAlpha(0.5);
  EXPECT_NEAR(at(100, 80), 0x80, 1);

  add(timeline({.placements = {placed(flag(), "")}, .mask = Rect{-10, -5, 40, 20}}), "masked",
      {.x = 300, .y = 300});
  // The mask spans x from 290 to 330, but red ends at the flag's origin, x = 300, which leaves 10
  // of its width.
  EXPECT_EQ(extentOf(kRed), (Rect{290, 295, 10, 20}));
}

TEST_F(Rendering, StretchesTheViewportWithoutFringesOrSeams) {
  add(painted(kStage, [](int, int) { return 0xFFFFFFFF; }), "wall");
  // White amid clear black, which careless smoothing would mix into grey.
  add(painted({10, 10, 301, 301}, [](int x, int y) { return (x + y) % 5 == 0 ? 0xFFFFFFFF : 0; }),
      "lace", {.rotation = 10});
  stage.setViewport({0, 0, 800, 600});
  // Width and height are scaled apart, by 1001 / 800 and 500 / 600. The stage's 480 units fill 480
  // * 500 / 600 = 400 rows, and row 400 is the first one left black.
  renderer.resize(1001, 500);
  renderer.draw(stage);
  // One channel is enough, as any grey would lower all three; 0xFE allows for a step of rounding.
  const auto isWhite = [](std::uint32_t pixel) { return (pixel & 0xFF) >= 0xFE; };
  EXPECT_TRUE(std::ranges::all_of(renderer.frame().pixels().first(1001 * 400), isWhite));
  EXPECT_EQ(at(500, 400), 0u);
}

// Eight picture pixels fall on each frame pixel, one of them blue, so the average is 255 / 8,
// about 31. Picking a single one would give 0 or 255.
TEST_F(Rendering, ASmallCopyAveragesFineDetail) {
  add(painted({0, 0, 8, 8}, [](int x, int) { return x % 8 == 0 ? 0xFF0000FF : 0xFF000000; }), "");
  EXPECT_NEAR(at(4, 4), 0xFF / 8, 2);
}

// The halo lies outside the picture and leaves its edge at x = 68 red. Below, the flag ends at y =
// 132, and the glow must still show at 134 but be gone by 137.
TEST_F(Rendering, DrawsHalosAndLines) {
  add(flag(), "flag", {.x = 100, .y = 100}).setGlow(Glow{.colour = 0x00FF00, .strength = 3});
  EXPECT_EQ(at(68, 100), kRed);
  EXPECT_EQ(at(67, 100), 0x00FF00u);
  EXPECT_GT(at(100, 134), 0u);
  EXPECT_EQ(at(100, 137), 0u);

  stage.root().setLines({{.from = {200, 200}, .to = {300, 300}, .width = 4, .colour = kWhite}});
  EXPECT_EQ(at(250, 250), kWhite);
  // Six pixels sideways is about 4.2 from the slanting line, beyond its half width of 2.
  EXPECT_EQ(at(256, 250), 0u);
  EXPECT_EQ(at(305, 305), 0u);
}

TEST_F(Rendering, SetsOutlinedTextOnItsBaselineAtTheWindowsSize) {
  // "HH" has flat feet and nothing below the baseline, so the bottom of the letters is the
  // baseline. At two pixels a unit the size is 80, making capitals about 58 high. The outline is
  // centred on the edge: half of its 6 units shows outside, which is 6 pixels.
  const TextStyle style{"HH", 40, TextStyle::Anchor::Middle, kWhite, kRed, 6};
  add(timeline({.text = style}), "text", {.x = 400, .y = 200});
  renderer.resize(1600, 960);
  const Rect letters = extentOf(kWhite);
  const Rect outline = extentOf(kRed);
  EXPECT_NEAR(letters.centre().x, 800, 1.5);
  EXPECT_NEAR(letters.bottom(), 400, 1);
  EXPECT_NEAR(letters.height, 58, 2);  // capitals are 0.73 of the size
  EXPECT_NEAR(letters.x - outline.x, 6, 1);
  EXPECT_NEAR(outline.bottom() - letters.bottom(), 6, 1);
}

TEST_F(Rendering, RedrawsOnlyWhatChangedAndEndsUpWithTheSameFrame) {
  const Symbol& symbol = flag();
  std::vector<Clip*> clips;
  for (int i = 0; i < 6; ++i) clips.push_back(&add(symbol, "", {.x = 100.0 + 30 * i, .y = 100}));
  renderer.draw(stage);
  EXPECT_TRUE(renderer.draw(stage).empty());
  clips[0]->setY(110);
  // The area must cover both the old place, y from 68 to 132, and the new one, 78 to 142, or the
  // old picture would stay behind; hence 74 high.
  EXPECT_EQ(renderer.draw(stage), (Rect{68, 68, 64, 74}));

  // The fixed seed makes a failing step repeatable. The clips stand 30 apart and are 64 wide, so a
  // change to one also uncovers or hides parts of others.
  std::mt19937 random(1);
  const std::function<void(Clip&)> changes[] = {
      [&](Clip& clip) { clip.setX(random() % 3000 / 10.0); },
      [&](Clip& clip) { clip.setRotation(random() % 360); },
      [&](Clip& clip) { clip.setScale(random() % 20 / 10.0); },
      [&](Clip& clip) { clip.setDepth(random() % 6); },
      [](Clip& clip) { clip.setVisible(!clip.visible()); },
      [](Clip& clip) { clip.setGlow(clip.glow() ? std::nullopt : std::optional(Glow{})); },
  };
  for (int step = 0; step < 60; ++step) {
    changes[step % std::size(changes)](*clips[random() % clips.size()]);
    renderer.draw(stage);
    // A new renderer has no earlier frame to build on, so it draws everything and shows what the
    // partial redraw should have arrived at.
    Renderer fresh(NIGHTLATCH_BAKED_DIR);
    fresh.resize(800, 480);
    fresh.draw(stage);
    ASSERT_TRUE(std::ranges::equal(renderer.frame().pixels(), fresh.frame().pixels())) << step;
  }
}

TEST(ImageCache, DropsWhatWasUsedLongestAgoToStayUnderItsCap) {
  // Each image takes 10 * 10 * 4 = 400 bytes, so a third would make 1200. The second "a" is a hit
  // that leaves "b" the oldest, so "c" drops "b", and the last "b" is made anew.
  ImageCache cache(1000);  // two of these images
  std::string made;
  for (const char* key : {"a", "b", "a", "c", "a", "b"}) {
    cache.get(key, key, [&] {
      made += key;
      return Image(10, 10);
    });
  }
  EXPECT_EQ(made, "abcb");
  EXPECT_EQ(cache.peakBytes(), 800u);
}

}  // namespace
}  // namespace nightlatch
