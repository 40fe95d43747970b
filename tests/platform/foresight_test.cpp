#include "platform/display/foresight.h"

#include <unistd.h>

#include <map>
#include <stdexcept>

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

/// Of what is foreseen, a decoded copy goes before a compact one, which comes back at once; of what
/// nothing foresees, the whole goes first.
TEST(ImageCache, KeepsPicturesMadeAheadCompactAndUnpacksThemWhenShown) {
  Cache three(3);
  three.cache.setDistances({{"a", 2}, {"b", 3}, {"c", 4}, {"d", 1}});
  const auto readyAhead = [&](const std::string& name) {
    CompactImage compact(Image(kSide, kSide, 0x102030));
    const std::size_t reserved = compact.bytes();
    return three.cache.reserve(reserved, three.cache.distanceOf(name)) &&
           three.cache.add(name, name, Image(kSide, kSide, 0x102030), std::move(compact), reserved);
  };
  const auto decoded = [&](const std::vector<std::string>& names) {
    std::string kept;
    for (const std::string& name : names) kept += three.cache.holdsDecoded(name) ? name : "";
    return kept;
  };
  for (const char* name : {"a", "b", "c", "d"}) ASSERT_TRUE(readyAhead(name)) << name;
  // c found no room decoded; d, nearer, took that of b.
  EXPECT_EQ(three.held({"a", "b", "c", "d"}), "abcd");
  EXPECT_EQ(decoded({"a", "b", "c", "d"}), "ad");

  // Shown, c is unpacked in the room of a, the farthest decoded copy but for itself.
  three.cache.newFrame();
  const auto shown =
      three.cache.get("c", "c", []() -> Image { throw std::logic_error("decoded"); });
  EXPECT_EQ(shown->pixels()[kSide * kSide - 1] & 0xFFFFFF, 0x102030u);
  EXPECT_EQ(decoded({"a", "b", "c", "d"}), "cd");
  EXPECT_EQ(three.held({"a", "b", "c", "d"}), "abcd");
  EXPECT_LE(three.cache.peakBytes(), 3 * kPictureBytes);

  // Once nothing is foreseen, what was never shown goes whole.
  three.cache.setDistances({});
  three.cache.newFrame();
  three.show("x");
  EXPECT_EQ(three.held({"a", "b", "c", "d", "x"}), "cx");
  EXPECT_LE(three.cache.peakBytes(), 3 * kPictureBytes);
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

TEST_F(Readying, APreparedMoveDecodesNothingAndCompactPicturesStretchTheBudget) {
  const Symbol& red = picture(0xFF0000);
  const Symbol& green = picture(0x00FF00);
  const Symbol& blue = picture(0x0000FF);
  const Symbol& grey = picture(0x808080);
  // Room for the one shown, and for two more that are on their way, or compact.
  Sprites sprites(NIGHTLATCH_BAKED_DIR, 2 * kPictureBytes, 1, kPictureBytes);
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
  EXPECT_EQ(sprites.decodedAhead(), 3u);  // compact, all three found room
  EXPECT_LE(sprites.peakBytes(), 3 * kPictureBytes);

  // However they move, all three are at hand, and none is decoded again.
  foresee({{&green, 4}, {&grey, 2}, {&blue, 5}});
  EXPECT_EQ(sprites.decodedAhead(), 3u);
  EXPECT_EQ(draw(sprites, grey), 0x808080u);
  EXPECT_EQ(draw(sprites, green), 0x00FF00u);
  EXPECT_EQ(draw(sprites, blue), 0x0000FFu);
  EXPECT_EQ(sprites.decodedOnDemand(), 1u);
  EXPECT_EQ(sprites.framesThatWaited(), 1u);
  EXPECT_LE(sprites.peakBytes(), 3 * kPictureBytes);
}

TEST_F(Readying, ManyMorePicturesThanTheCacheHoldsDecodedAreShownWithoutDecodingAny) {
  const std::vector<Colour> colours{0x101010, 0x202020, 0x303030, 0x404040, 0x505050};
  std::vector<const Symbol*> rooms;
  for (const Colour colour : colours) rooms.push_back(&picture(colour));
  // Decoded, the one shown and one more; on their way, one at a time.
  Sprites sprites(NIGHTLATCH_BAKED_DIR, 2 * kPictureBytes, 1, kPictureBytes);
  EXPECT_EQ(draw(sprites, *rooms[0]), colours[0]);
  std::vector<ForeseenPicture> foreseen{{&*rooms[0]->picture, 0}};
  for (std::size_t i = 1; i < rooms.size(); ++i) {
    foreseen.push_back({&*rooms[i]->picture, static_cast<int>(i) + 1});
  }
  sprites.foresee(foreseen);
  sprites.finishPreparing();
  EXPECT_EQ(sprites.decodedAhead(), rooms.size() - 1);
  for (std::size_t i = 1; i < rooms.size(); ++i) EXPECT_EQ(draw(sprites, *rooms[i]), colours[i]);
  // And back to the first, which the threads made compact once it was no longer shown.
  sprites.foresee(foreseen);
  sprites.finishPreparing();
  EXPECT_EQ(draw(sprites, *rooms[0]), colours[0]);
  EXPECT_EQ(sprites.decodedOnDemand(), 1u);
  EXPECT_EQ(sprites.framesThatWaited(), 1u);
  EXPECT_LE(sprites.peakBytes(), 3 * kPictureBytes);
}

TEST_F(Readying, OfPicturesAsNearTheOneForeseenFirstWinsTheRoom) {
  const Symbol& room = picture(0xFF0000);
  const Symbol& wayBack = picture(0x00FF00);
  const Symbol& firstCloseUp = picture(0x0000FF);
  const Symbol& secondCloseUp = picture(0x808080);
  // Room for the room shown and two more.
  Sprites sprites(NIGHTLATCH_BAKED_DIR, 3 * kPictureBytes, 1, kPictureBytes);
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
  Sprites sprites(NIGHTLATCH_BAKED_DIR, 3 * kPictureBytes, 1, kPictureBytes);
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

  // The first frame is a tap back, and the last is where a thing that is done jumps to.
  const std::map<const Symbol*, int> byArt{{&page2, 0}, {&page3, 2},  {&doorShut, 2}, {&page5, 3},
                                           {&page1, 2}, {&secret, 3}, {&doorOpen, -1}};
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
  EXPECT_EQ(distanceIn(look(), page1), 2);
  EXPECT_EQ(distanceIn(look(), page2), 9);
}

/// A long animation counts as a thing's states only where it starts, ends, or is named; and as
/// its frame shows, it is already on its next frames.
TEST_F(Readying, ForeseesOfALongAnimationItsStartAndItsEnd) {
  const Symbol& first = picture(1);
  const Symbol& next = picture(2);
  const Symbol& middle = picture(3);
  const Symbol& named = picture(4);
  const Symbol& end = picture(5);
  const Symbol& intro =
      timeline({.frameCount = 30,
                .labels = {{"named", 25}},
                .placements = {placed(first, "", {1, 1}), placed(next, "", {2, 2}),
                               placed(middle, "", {15, 15}), placed(named, "", {25, 25}),
                               placed(end, "", {30, 30})}});
  const Symbol& room = timeline({.frameCount = 2, .placements = {placed(intro, "intro", {2, 2})}});
  Clip& shown = add(room, "room");
  start();
  stage.foresee(shown, {{&room, 2, 1}});
  Foresight foresight;
  const auto foreseen = foresight.of(stage, drawList(stage.root(), stage.viewport()));
  const std::map<const Symbol*, int> expected{
      {&first, 2}, {&next, 2}, {&middle, -1}, {&named, 3}, {&end, 3}};
  for (const auto& [symbol, distance] : expected) {
    EXPECT_EQ(distanceIn(foreseen, *symbol), distance) << symbol->picture->file;
  }
}

}  // namespace
}  // namespace nightlatch
