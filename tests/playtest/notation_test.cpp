/*
 * Checks how the walkthrough notation is read: the short forms of a tap line unfold into full clip
 * paths, and a mistake is reported with its line.
 */
#include <gmock/gmock.h>

#include "playtest/failure.h"
#include "playtest/walkthrough.h"

namespace nightlatch::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Notation, SpellsOutTapsWithinTheirScope) {
  // Each number after `m#` takes the place of the `#`, `*2` repeats a tap, a dot is the scope
  // itself, and a leading slash leaves the scope.
  const Step step = Walkthrough{}.parseStep("in view.box \n tap lid*2 m# 7 12*2 . /book.cc");
  EXPECT_THAT(step.moves.at(0).clips,
              ElementsAre("view.box.lid", "view.box.lid", "view.box.m7", "view.box.m12",
                          "view.box.m12", "view.box", "book.cc"));
}

TEST(Notation, NamesTheLineOfAMistake) {
  const std::pair<const char*, const char*> cases[]{
      {"tap a", "line 1: no step"},
      {"step A \n tap a", "line 1: a step needs"},
      {"step A \n done a \n\n tpa a", "line 4: 'tpa'"},
      {"items key \n step A \n use kye on door", "line 3: there is no item"},
      {"step A \n hold a", "line 2: expected"},
      {"step A \n at main spot", "line 2: expected"},
      {"step A \n tap a*x", "line 2: 'x' is no number"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Walkthrough::parse(mistake.first); },
                ThrowsMessage<Failure>(HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace nightlatch::playtest
