/*
 * Checks which pictures the draw list keeps for a small stage, and under which mask. The first two
 * tests lay one thing over a floor, change it in one way per case, and compare the names drawn
 * from the bottom up. The floor may be dropped only if it is wholly hidden, so a shift of one unit
 * or a slight fade brings it back.
 */
#include "platform/display/draw_list.h"

#include "platform/scene.h"

namespace nightlatch {
namespace {

TEST(DrawList, LeavesOutOnlyWhatCannotBeSeen) {
  const struct {
    const char* what;
    void (*change)(Clip& wall);
    const char* drawn;
  } cases[] = {
      {"in place", [](Clip&) {}, "wall"},
      {"shifted", [](Clip& wall) { wall.setX(1); }, "floor wall"},
      {"turned", [](Clip& wall) { wall.setRotation(1); }, "floor wall"},
      {"fading", [](Clip& wall) { wall.setAlpha(0.9); }, "floor wall"},
      {"faded", [](Clip& wall) { wall.setAlpha(0); }, "floor"},
      {"hidden", [](Clip& wall) { wall.hide(); }, "floor"},
      {"off the stage", [](Clip& wall) { wall.setX(800); }, "floor"},
      {"glowing",
       [](Clip& wall) {
         // Shifted so that it no longer covers the stage and the floor stays in the list; the halo
         // is an item of its own, drawn before the wall.
         wall.setPosition({1, 1}), wall.setGlow(Glow{});
       },
       "floor halo wall"},
  };
  for (const auto& [what, change, drawn] : cases) {
    Scene s;
    const auto backdrop = [&](const char* file) -> const Symbol& {
      return s.timeline({.picture = Picture{file, kStage, kStage, true}});
    };
    s.add(backdrop("floor"), "floor");
    // The change is made to the group and not to the picture, so the list has to combine both to
    // tell what is covered.
    change(s.add(s.group({placed(backdrop("wall"), "")}), "wall"));
    for (const DrawItem& item : drawList(s.stage.root(), kStage)) {
      s.note(item.halo ? "halo" : std::get<const Picture*>(item.what)->file);
    }
    EXPECT_EQ(s.notes(), drawn) << what;
  }
}

TEST(DrawList, AClipThatCoversTheStageHidesWhatLiesBeneathThoughItsPicturesLetItThrough) {
  const struct {
    const char* what;
    void (*change)(Clip& cover);
    const char* drawn;
  } cases[] = {
      {"in place", [](Clip&) {}, "pane"},
      {"not covering", [](Clip& cover) { cover.setCoversStage(false); }, "floor pane"},
      {"shifted", [](Clip& cover) { cover.setX(1); }, "floor pane"},
      {"fading", [](Clip& cover) { cover.setAlpha(0.9); }, "floor pane"},
      {"hidden", [](Clip& cover) { cover.hide(); }, "floor"},
  };
  for (const auto& [what, change, drawn] : cases) {
    Scene s;
    s.add(s.timeline({.picture = Picture{"floor", kStage, kStage, true}}), "floor");
    // The last field marks the picture as not opaque, so by itself it would not hide the floor.
    const Symbol& pane = s.timeline({.picture = Picture{"pane", kStage, kStage, false}});
    Clip& cover = s.add(s.group({placed(pane, "")}), "cover");
    // Set before the case's change, so that "not covering" can take it back.
    cover.setCoversStage(true);
    change(cover);
    for (const DrawItem& item : drawList(s.stage.root(), kStage)) {
      s.note(std::get<const Picture*>(item.what)->file);
    }
    EXPECT_EQ(s.notes(), drawn) << what;
  }
}

TEST(DrawList, NestedMasksNarrowEachOther) {
  Scene s;
  const Symbol& slot = s.picture({0, 0, 40, 40});
  const Symbol& strip =
      s.timeline({.placements = {placed(slot, ""), placed(slot, "", {}, {.x = 60})},
                  .mask = {{0, 0, 99, 30}}});
  // On the stage this mask spans x 110 to 160, and the strip's spans x 100 to 199 and y 0 to 30.
  s.add(s.timeline({.placements = {placed(strip, "")}, .mask = {{10, 0, 50, 99}}}), "bar",
        {.x = 100});
  const std::vector<DrawItem> items = drawList(s.stage.root(), kStage);
  // The second slot begins at x 160, just where the mask ends, so it is left out.
  ASSERT_EQ(items.size(), 1u);
  // The masks' overlap, not cut down to the slot, which itself ends at x 140.
  EXPECT_EQ(items[0].mask, (Rect{110, 0, 50, 30}));
}

}  // namespace
}  // namespace nightlatch
