/*
 * Encodes small patterns of pixels with libwebp, writes them to a temporary file and loads that
 * back as an Image, so that what comes out can be checked against known numbers. The first test
 * reads the decoded pixels directly. The others start from a picture without alpha, which loads as
 * packed, and compare it with its unpacked form or with what a CompactImage gives back. File names
 * carry the process id, so test processes running at once do not overwrite each other's pictures.
 */
#include "platform/sdl/image.h"

#include "platform/sdl/paint.h"

#include <gmock/gmock.h>
#include <unistd.h>
#include <webp/encode.h>

#include <fstream>
#include <ranges>

namespace nightlatch {
namespace {

TEST(Image, DecodesWebpWithItsAlphaMultipliedIn) {
  // Three pixels in one row: opaque, half clear and wholly clear. Multiplied by alpha, red 0xFF at
  // alpha 0x80 becomes 0x80, giving 0x80800000, and the green of the last pixel vanishes to 0.
  const std::uint8_t rgba[] = {0x10, 0x20, 0x30, 0xFF, 0xFF, 0, 0, 0x80, 0, 0xFF, 0, 0};
  std::uint8_t* encoded = nullptr;
  const std::size_t size = WebPEncodeLosslessRGBA(rgba, 3, 1, sizeof rgba, &encoded);
  const std::filesystem::path file =
      testing::TempDir() + "nightlatch-image-" + std::to_string(getpid()) + ".webp";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is loaded.
  std::ofstream(file, std::ios::binary) << std::string(encoded, encoded + size);
  WebPFree(encoded);

  const Image image = Image::load(file);
  EXPECT_FALSE(image.opaque());
  EXPECT_THAT(std::vector(image.pixels().begin(), image.pixels().end()),
              testing::ElementsAre(0xFF102030, 0x80800000, 0));

  // Half a file must throw, not yield a picture that is partly filled.
  resize_file(file, size / 2);
  EXPECT_THROW(Image::load(file), std::runtime_error);
  remove(file);
}

/// A picture without alpha is kept in three bytes a pixel, and paints as it would in four: copied
/// where it stands at its own size, and smoothed where it is scaled or veiled.
TEST(Image, APackedPicturePaintsAsItsUnpackedSelf) {
  std::vector<std::uint8_t> rgb;
  for (int i = 0; i < 5 * 3; ++i) {
    rgb.insert(rgb.end(), {static_cast<std::uint8_t>(40 * i), 0x80, static_cast<std::uint8_t>(i)});
  }
  std::uint8_t* encoded = nullptr;
  const std::size_t size = WebPEncodeLosslessRGB(rgb.data(), 5, 3, 5 * 3, &encoded);
  const std::filesystem::path file =
      testing::TempDir() + "nightlatch-packed-" + std::to_string(getpid()) + ".webp";
  std::ofstream(file, std::ios::binary) << std::string(encoded, encoded + size);
  WebPFree(encoded);

  const auto packed = std::make_shared<const Image>(Image::load(file));
  remove(file);
  ASSERT_TRUE(packed->packed());
  EXPECT_LT(packed->bytes(), 5u * 3 * 4);
  const auto unpacked = std::make_shared<const Image>(packed->unpacked());
  // Pixel 7 is the third of the second row. Its red is 40 * 7 = 280, which wraps to 0x18 in a
  // byte, beside green 0x80 and blue 7.
  EXPECT_EQ(unpacked->pixels()[7] & 0xFFFFFF, 0x188007u);

  // The cases are a plain shift, a stretch by 1.5 and 2, and a shift at half alpha. The 5 by 3
  // picture stays within the 9 by 7 canvas in each: the stretched one reaches x = 8.5 and y = 6.
  for (const auto& [placing, alpha] :
       {std::pair{Matrix{.tx = 2, .ty = 1}, 1.0}, std::pair{Matrix{.a = 1.5, .d = 2, .tx = 1}, 1.0},
        std::pair{Matrix{.tx = 3, .ty = 2}, 0.5}}) {
    Image fromPacked(9, 7, 0);
    Image fromUnpacked(9, 7, 0);
    paint(fromPacked, {packed, placing, alpha}, fromPacked.area());
    paint(fromUnpacked, {unpacked, placing, alpha}, fromUnpacked.area());
    const auto colour = [](std::uint32_t pixel) {
      return pixel & 0xFFFFFF;
    };  // not the unused byte
    EXPECT_TRUE(std::ranges::equal(fromPacked.pixels(), fromUnpacked.pixels(), {}, colour, colour))
        << placing.a << " " << placing.tx << " " << alpha;
  }
}

/// Four bytes a pixel, and only those that show.
std::vector<std::uint32_t> pixelsOf(const Image& image) {
  if (!image.packed()) return {image.pixels().begin(), image.pixels().end()};
  const Image whole = image.unpacked();
  std::vector<std::uint32_t> pixels(whole.pixels().begin(), whole.pixels().end());
  // The top byte of an opaque picture means nothing, so it is cleared on both sides of a
  // comparison.
  if (image.opaque()) {
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  }
  return pixels;
}

/// Patterned as art is: runs of one colour and gradients, with some noise.
TEST(CompactImage, UnpacksToTheVeryPixelsInAFractionOfTheRoom) {
  constexpr int kWidth = 301;
  constexpr int kHeight = 700;
  std::vector<std::uint8_t> rgb;
  std::uint32_t noise = 1;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The unsigned sum wraps by definition, so each run makes the same noise. The top byte is
      // below 8 for about one pixel in 32, and those specks take their blue from the next byte.
      noise = noise * 1664525 + 1013904223;
      const bool speck = (noise >> 24) < 8;
      rgb.insert(rgb.end(), {static_cast<std::uint8_t>(y / 3),
                             static_cast<std::uint8_t>(x < 150 ? 0x40 : 0xC0),
                             static_cast<std::uint8_t>(speck ? noise >> 16 : 0x20)});
    }
  }
  std::uint8_t* encoded = nullptr;
  const std::size_t size = WebPEncodeLosslessRGB(rgb.data(), kWidth, kHeight, kWidth * 3, &encoded);
  const std::filesystem::path file =
      testing::TempDir() + "nightlatch-compact-" + std::to_string(getpid()) + ".webp";
  std::ofstream(file, std::ios::binary) << std::string(encoded, encoded + size);
  WebPFree(encoded);
  const Image packed = Image::load(file);
  remove(file);
  ASSERT_TRUE(packed.packed());

  Image clear(kWidth, kHeight);
  std::ranges::copy(packed.unpacked().pixels(), clear.pixels().begin());
  // Clears the top bit of each byte in the first 100 of 700 rows, so alpha and colours there are
  // at most 0x7F; a green of 0xC0 becomes 0x40.
  for (std::uint32_t& pixel : clear.pixels() | std::views::take(kWidth * 100)) pixel &= 0x7F7F7F7F;
  clear.origin = {3, 4};

  // The cast gives both pointers one type, without which the braced list could not be deduced.
  for (const Image* image : {&packed, static_cast<const Image*>(&clear)}) {
    const CompactImage compact(*image);
    EXPECT_LT(compact.bytes(), image->bytes() / 2);
    EXPECT_EQ(compact.unpackedBytes(), image->bytes());
    const Image unpacked = compact.unpacked();
    EXPECT_EQ(unpacked.packed(), image->packed());
    EXPECT_EQ(unpacked.opaque(), image->opaque());
    EXPECT_EQ(unpacked.origin, image->origin);
    EXPECT_TRUE(pixelsOf(unpacked) == pixelsOf(*image)) << image->packed();
  }
}

}  // namespace
}  // namespace nightlatch
