#include "platform/display/foresight.h"

#include <unistd.h>

#include <map>

#include "platform/scene.h"
#include "platform/sdl/sprites.h"

namespace nightlatch {
namespace {

/// 16 KiB decoded.
constexpr int kSide = 64;
constexpr std::size_t kPictureBytes = kSide * kSide * 4;

/// Cache entries whose images are ready made, each of one picture's size.
class Cache {
 public:
  explicit Cache(int pictures) : cache(pictures * kPictureBytes) {}

  void show(const std::string& name) {
    cache.get(name, name, [] { return Image(kSide, kSide); });
  }
  bool readyAhead(const std::string& name) {
    return cache.reserve(kPictureBytes, cache.distanceOf(name)) &&
           cache.add(name, name, Image(kSide, kSide), kPictureBytes);
  }
  std::string held(const std::vector<std::string>& names) const {
    std::string kept;
    for (const std::string& name : names) kept += cache.holds(name) ? name : "";
    return kept;
  }

  ImageCache cache;
};

TEST(ImageCache, DropsTheFarthestFirstAndOfThoseTheOldest) {
  Cache three(3);
  three.cache.setDistances({{"a", 2}, {"b", 6}, {"c", 5}, {"d", 2}, {"e", 6}});
  for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(three.readyAhead(name)) << name;
  EXPECT_TRUE(three.readyAhead("d"));  // in place of b
  EXPECT_EQ(three.held({"a", "b", "c", "d"}), "acd");
  EXPECT_FALSE(three.readyAhead("e"));  // only nearer ones are left
  EXPECT_EQ(three.held({"a", "c", "d", "e"}), "acd");

  // What the last frame showed stays; of the rest, c is farthest.
  three.cache.newFrame();
  three.show("d");
  three.show("x");
  EXPECT_EQ(three.held({"a", "c", "d", "x"}), "adx");
  three.cache.newFrame();
  three.show("y");  // x was shown once and is not foreseen, so it goes before anything foreseen
  EXPECT_EQ(three.held({"a", "d", "x", "y"}), "ady");

  // Nothing foreseen any longer: a, never shown, goes before those shown once.
  three.cache.setDistances({});
  three.cache.newFrame();
  three.show("z");
  EXPECT_EQ(three.held({"a", "d", "y", "z"}), "dyz");
  EXPECT_EQ(three.cache.peakBytes(), 3 * kPictureBytes);
}

TEST(ImageCache, CountsWhatIsOnItsWayAndTakesNoImageThatIsNoLongerWanted) {
  Cache two(2);
  two.cache.setDistances({{"a", 2}, {"b", 2}, {"c", 2}});
  ASSERT_TRUE(two.cache.reserve(kPictureBytes, 2));
  ASSERT_TRUE(two.cache.reserve(kPictureBytes, 2));
  EXPECT_FALSE(two.cache.reserve(kPictureBytes, 2));
  EXPECT_EQ(two.cache.bytes(), 2 * kPictureBytes);

  two.cache.setDistances({{"a", 2}});
  EXPECT_TRUE(two.cache.add("a", "a", Image(kSide, kSide), kPictureBytes));
  EXPECT_FALSE(two.cache.add("b", "b", Image(kSide, kSide), kPictureBytes));
  EXPECT_EQ(two.held({"a", "b"}), "a");
  EXPECT_EQ(two.cache.bytes(), kPictureBytes);
}

TEST(ImageCache, MakesRoomForWhatAFrameMustDecodeOnlyFromWhatItDoesNotShow) {
  Cache three(3);
  three.cache.setDistances({{"a", 2}, {"b", 3}});
  three.show("x");
  ASSERT_TRUE(three.readyAhead("a"));
  ASSERT_TRUE(three.readyAhead("b"));

  // The next frame shows x again and two pictures that are not there yet.
  three.cache.newFrame();
  ASSERT_TRUE(three.cache.use("x"));
  three.cache.reserveForShown(2 * kPictureBytes);
  EXPECT_EQ(three.held({"a", "b", "x"}), "x");
  EXPECT_EQ(three.cache.bytes(), 3 * kPictureBytes);
  three.cache.release(2 * kPictureBytes);
  three.show("y");
  three.show("z");
  EXPECT_EQ(three.held({"x", "y", "z"}), "xyz");
  EXPECT_EQ(three.cache.peakBytes(), 3 * kPictureBytes);

  // A frame that shows more than the cap holds is counted as it is.
  three.cache.newFrame();
  for (const char* name : {"x", "y", "z"}) three.cache.use(name);
  three.cache.reserveForShown(kPictureBytes);
  EXPECT_EQ(three.held({"x", "y", "z"}), "xyz");
  EXPECT_EQ(three.cache.peakBytes(), 4 * kPictureBytes);
  EXPECT_FALSE(three.cache.use("a"));
}

/// Pictures in files, and what the sprites make of them.
class Readying : public testing::Test, protected Scene {
 protected:
  Readying() { create_directories(folder_); }
  ~Readying() override { remove_all(folder_); }

  /// One colour all over, in a file of its own.
  const Symbol& picture(Colour colour) {
    const std::filesystem::path file = folder_ / (std::to_string(colour) + ".png");
    Image(kSide, kSide, colour).save(file);
    const Rect bounds{0, 0, kSide, kSide};
    return timeline({.picture = Picture{file, bounds, bounds, true}});
  }

  std::vector<DrawItem> showing(const Symbol& symbol) {
    return {{.what = &*symbol.picture, .toStage = {}}};
  }

  /// Draws it, and returns the colour drawn.
  Colour draw(Sprites& sprites, const Symbol& symbol) {
    sprites.prepare(showing(symbol));
    return sprites.of(showing(symbol)[0], {}).image->pixels()[0] & 0xFFFFFF;
  }

  std::filesystem::path folder_ = testing::TempDir() + numbered("nightlatch-ahead-", getpid());
};

TEST_F(Readying, APreparedMoveDecodesNothingAndTheBudgetKeepsTheNearest) {
  const Symbol& red = picture(0xFF0000);
  const Symbol& green = picture(0x00FF00);
  const Symbol& blue = picture(0x0000FF);
  const Symbol& grey = picture(0x808080);
  // Room for the one shown and two more.
  Sprites sprites(NIGHTLATCH_BAKED_DIR, 3 * kPictureBytes, 1);
  EXPECT_EQ(draw(sprites, red), 0xFF0000u);
  EXPECT_EQ(sprites.decodedOnDemand(), 1u);

  const auto foresee = [&](std::vector<std::pair<const Symbol*, int>> pictures) {
    std::vector<ForeseenPicture> foreseen{{&*red.picture, 0}};
    for (const auto& [symbol, distance] : pictures)
      foreseen.push_back({&*symbol->picture, distance});
    sprites.foresee(foreseen);
    sprites.finishPreparing();
  };
  foresee({{&green, 2}, {&blue, 3}, {&grey, 4}});
  EXPECT_EQ(sprites.decodedAhead(), 2u);  // grey found no room
  EXPECT_EQ(sprites.peakBytes(), 3 * kPictureBytes);

  // Grey comes nearer than blue, which goes.
  foresee({{&green, 4}, {&grey, 2}, {&blue, 5}});
  EXPECT_EQ(sprites.decodedAhead(), 3u);
  EXPECT_EQ(draw(sprites, grey), 0x808080u);
  EXPECT_EQ(draw(sprites, green), 0x00FF00u);
  EXPECT_EQ(sprites.decodedOnDemand(), 1u);
  EXPECT_EQ(draw(sprites, blue), 0x0000FFu);
  EXPECT_EQ(sprites.decodedOnDemand(), 2u);
  EXPECT_LE(sprites.peakBytes(), 3 * kPictureBytes);
}

TEST_F(Readying, OfPicturesAsNearTheOneForeseenFirstWinsTheRoom) {
  const Symbol& room = picture(0xFF0000);
  const Symbol& wayBack = picture(0x00FF00);
  const Symbol& firstCloseUp = picture(0x0000FF);
  const Symbol& secondCloseUp = picture(0x808080);
  // Room for the room shown and two more.
  Sprites sprites(NIGHTLATCH_BAKED_DIR, 3 * kPictureBytes, 1);
  draw(sprites, room);
  sprites.foresee({{&*room.picture, 0}, {&*firstCloseUp.picture, 2}, {&*secondCloseUp.picture, 2}});
  sprites.finishPreparing();
  EXPECT_EQ(sprites.decodedAhead(), 2u);

  // The way back, foreseen first of the pictures a move away, takes the place of the last one,
  // though all three are as near.
  sprites.foresee({{&*room.picture, 0},
                   {&*wayBack.picture, 2},
                   {&*firstCloseUp.picture, 2},
                   {&*secondCloseUp.picture, 2}});
  sprites.finishPreparing();
  EXPECT_EQ(sprites.decodedAhead(), 3u);
  EXPECT_EQ(draw(sprites, wayBack), 0x00FF00u);
  EXPECT_EQ(draw(sprites, firstCloseUp), 0x0000FFu);
  EXPECT_EQ(sprites.decodedOnDemand(), 1u);
}

TEST_F(Readying, AFrameThatComesBeforeItsPictureWaitsForItOnlyOnce) {
  const Symbol& red = picture(0xFF0000);
  const Symbol& green = picture(0x00FF00);
  Sprites sprites(NIGHTLATCH_BAKED_DIR, 3 * kPictureBytes, 1);
  sprites.foresee({{&*green.picture, 2}, {&*red.picture, 2}});
  // However far the threads have come, the picture is decoded once, and drawn.
  EXPECT_EQ(draw(sprites, green), 0x00FF00u);
  sprites.finishPreparing();
  EXPECT_EQ(sprites.decodedAhead() + sprites.decodedOnDemand(), 2u);
  EXPECT_EQ(draw(sprites, red), 0xFF0000u);
  EXPECT_EQ(sprites.decodedAhead() + sprites.decodedOnDemand(), 2u);
}

/// Its distance in what the stage foresees, or -1 if it is not there.
int distanceIn(const std::vector<ForeseenPicture>& foreseen, const Symbol& symbol) {
  const auto found = std::ranges::find(foreseen, &*symbol.picture, &ForeseenPicture::picture);
  return found == foreseen.end() ? -1 : found->distance;
}

TEST_F(Readying, ForeseesWhatIsNearTheFramesShownAndWhatCodeSays) {
  const Symbol& page1 = picture(1);
  const Symbol& page2 = picture(2);
  const Symbol& page3 = picture(3);
  const Symbol& page5 = picture(5);
  const Symbol& secret = picture(6);
  const Symbol& doorShut = picture(7);
  const Symbol& doorOpen = picture(8);
  const Symbol& door =
      timeline({.frameCount = 2,
                .placements = {placed(doorShut, "", {1, 1}), placed(doorOpen, "", {2, 2})}});
  const Symbol& book =
      timeline({.frameCount = 5,
                .placements = {placed(page1, "", {1, 1}), placed(page2, "", {2, 2}),
                               placed(page3, "", {3, 3}), placed(door, "door", {3, 3}),
                               placed(page5, "", {5, 5})}});
  Clip& shown = add(book, "book");
  add(secret, "secret").hide();
  start();
  shown.gotoAndStop(2);
  Foresight foresight;
  const auto look = [&] { return foresight.of(stage, drawList(stage.root(), stage.viewport())); };

  const std::map<const Symbol*, int> byArt{{&page2, 0}, {&page3, 2},  {&doorShut, 2}, {&page5, 7},
                                           {&page1, 7}, {&secret, 3}, {&doorOpen, -1}};
  auto foreseen = look();
  for (const auto& [symbol, distance] : byArt) EXPECT_EQ(distanceIn(foreseen, *symbol), distance);
  EXPECT_TRUE(std::ranges::is_sorted(foreseen, {}, &ForeseenPicture::distance));

  // Code knows that page 5 is a move away, and page 3 two, with the door on either of its frames.
  stage.foresee(shown, {{&book, 5, 1}, {&book, 3, 2}});
  foreseen = look();
  const std::map<const Symbol*, int> byCode{
      {&page5, 2}, {&page3, 4}, {&doorShut, 4}, {&doorOpen, 5}, {&page1, -1}};
  for (const auto& [symbol, distance] : byCode) EXPECT_EQ(distanceIn(foreseen, *symbol), distance);

  // Once the book has moved on, that is no longer all that lies near.
  shown.gotoAndStop(4);
  EXPECT_EQ(distanceIn(look(), page3), 4);
  EXPECT_EQ(distanceIn(look(), page1), 11);
}

}  // namespace
}  // namespace nightlatch
