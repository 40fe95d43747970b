#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using Game1Test = GameFixture<1>;

TEST_F(Game1Test, StoreHasItsKeys) {
  play("at main");
  EXPECT_EQ(saveFile(), "Pindle.json");
  EXPECT_THAT(savedKeys(), testing::SizeIs(63));
  EXPECT_TRUE(heard({"Button"}));
}

}  // namespace
}  // namespace nightlatch
