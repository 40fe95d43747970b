#include "platform/sdl/image.h"

#include <gmock/gmock.h>
#include <unistd.h>
#include <webp/encode.h>

#include <fstream>

namespace nightlatch {
namespace {

TEST(Image, DecodesWebpWithItsAlphaMultipliedIn) {
  const std::uint8_t rgba[] = {0x10, 0x20, 0x30, 0xFF, 0xFF, 0, 0, 0x80, 0, 0xFF, 0, 0};
  std::uint8_t* encoded = nullptr;
  const std::size_t size = WebPEncodeLosslessRGBA(rgba, 3, 1, sizeof rgba, &encoded);
  const std::filesystem::path file =
      testing::TempDir() + "nightlatch-image-" + std::to_string(getpid()) + ".webp";
  std::ofstream(file, std::ios::binary) << std::string(encoded, encoded + size);
  WebPFree(encoded);

  const Image image = Image::load(file);
  EXPECT_FALSE(image.opaque());
  EXPECT_THAT(std::vector(image.pixels().begin(), image.pixels().end()),
              testing::ElementsAre(0xFF102030, 0x80800000, 0));

  resize_file(file, size / 2);
  EXPECT_THROW(Image::load(file), std::runtime_error);
  remove(file);
}

}  // namespace
}  // namespace nightlatch
