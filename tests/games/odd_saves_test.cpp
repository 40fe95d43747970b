// Saves that no play could leave, but whose every value passes the checks, played on at random.

#include <random>

#include "games/Game1/MyVar1.h"
#include "games/Game10/MyVar10.h"
#include "games/Game2/MyVar2.h"
#include "games/Game3/MyVar3.h"
#include "games/Game4/MyVar4.h"
#include "games/Game5/MyVar5.h"
#include "games/Game6/MyVar6.h"
#include "games/Game7/MyVar7.h"
#include "games/Game8/MyVar8.h"
#include "games/Game9/MyVar9.h"
#include "games/game_fixture.h"

namespace nightlatch {
namespace {

using playtest::Entry;

constexpr int kSaves = 300;
constexpr int kTouches = 150;

/// The middle of everything armed, but for the launcher's buttons.
void collectTargets(const Clip& clip, std::vector<Point>& targets) {
  static const Words launchers = words("hm_btn mute_btn walk_btn more_btn rateBtn");
  if (!clip.visible() || std::ranges::count(launchers, clip.name()) > 0) return;
  const Point middle = clip.stageBounds().centre();
  if (clip.armed() && Rect::between({0, 0}, {800, 480}).contains(middle)) targets.push_back(middle);
  for (const auto& child : clip.children()) collectTargets(*child, targets);
}

class OddSavesTest : public testing::TestWithParam<int>,
                     public playtest::BakedArt,
                     public playtest::Player {
 public:
  OddSavesTest() : Player(assets, GetParam()) {
    enterGame(*this);
    background();
    file_ = game().design().store + ".json";
    fresh_ = Json::parse(session().disk.files.at(file_));
    slots_ = game().design().total;
    for (const View& view : game().navigation().views()) {
      views_.push_back(game().frameNumber(view.label));
    }
  }

  /// Any flags, any items and any view; now and then with a close-up open. Flags that the store
  /// holds as 0 and 1 are flags here too.
  Json oddSave() {
    Json save = fresh_;
    const int tenths = below(11);
    for (auto& [key, value] : save.items()) {
      if (!value.is_boolean() && !game().record().savesFlag(key)) continue;
      const bool set = below(10) < tenths;
      value = value.is_boolean() ? Json(set) : Json(set ? 1 : 0);
    }
    for (int item = 1, last = below(slots_ + 1); item <= last; ++item) {
      if (below(10) < tenths) save["array"].push_back(item);
    }
    save["lastFrame"] = anyOf(views_);
    if (below(3) == 0) save["TopCount"] = below(game().record().mostSpots() + 1);
    if (below(3) == 0) save["clueArr"] = {2, ""};
    return save;
  }

  Entry returnWith(const Json& save) {
    session().disk.files[file_] = save.dump();
    restart();
    return enterGame(*this);
  }

  /// Plays on from the save if it resumes, and then resumes what that play leaves.
  void playOn(const Json& save) {
    if (returnWith(save) != Entry::Continued) return;
    ++resumed_;
    ASSERT_NO_THROW(touchAround());
    if (!inPlay()) return;
    background();
    restart();
    ASSERT_EQ(enterGame(*this), Entry::Continued);
  }
  /// Until the game ends or a while has passed, and then until input is taken.
  void touchAround() {
    for (int touch = 0; touch < kTouches && inPlay(); ++touch) touchAnything();
    waitForInput();
  }
  int resumed() const { return resumed_; }

  void touchAnything() {
    std::vector<Point> targets;
    collectTargets(game(), targets);
    press(anyOf(targets));
    if (below(4) == 0) slideTo(anyOf(targets), 50ms);
    release();
    if (below(2) == 0) waitForInput();
  }

 private:
  int below(std::size_t bound) { return static_cast<int>(random_() % bound); }
  template <class T>
  T anyOf(const std::vector<T>& choices) {
    return choices[below(choices.size())];
  }

  std::mt19937 random_;
  std::string file_;
  Json fresh_;
  int slots_ = 0;
  std::vector<int> views_;
  int resumed_ = 0;
};

TEST_P(OddSavesTest, NeitherThrowNorLeaveInputOffNorSpoilTheNextSave) {
  for (int round = 0; round < kSaves; ++round) {
    const Json save = oddSave();
    SCOPED_TRACE(save.dump());
    playOn(save);
    if (HasFatalFailure()) return;
  }
  // Most random saves break some rule of what is held when, and are set aside; enough must still
  // resume for the play on them to count. The largest game, with the most rules, resumes fewest.
  EXPECT_GT(resumed(), kSaves / 5);
}

INSTANTIATE_TEST_SUITE_P(Games, OddSavesTest, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

/// Or a save could hold it, or lack it, without the check noticing.
TEST(ItemRulesTest, EveryItemSaysWhenItIsHeld) {
  const auto check = [](const GameRecord& record, int items) {
    for (int item = 1; item <= items; ++item) EXPECT_TRUE(record.declaresItem(item)) << item;
  };
  check(game1::MyVar1(), game1::Item::Count);
  check(game2::MyVar2(), game2::Item::Count);
  check(game3::MyVar3(), game3::Item::Count);
  check(game4::MyVar4(), game4::Item::Count);
  check(game5::MyVar5(), game5::Item::Count);
  check(game6::MyVar6(), game6::Item::Count);
  check(game7::MyVar7(), game7::Item::Count);
  check(game8::MyVar8(), game8::Item::Count);
  check(game9::MyVar9(), game9::Item::Count);
  check(game10::MyVar10(), game10::Item::Count);
}

}  // namespace
}  // namespace nightlatch
