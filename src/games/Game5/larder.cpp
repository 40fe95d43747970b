// "f2", the larder, with the two faces in its jars, the spider web and the witch's book.

#include "escape_frame/kinds.h"
#include "games/Game5/Game5.h"

namespace nightlatch::game5 {

// The close-up furnishings are built once here and handed to the table below, while the room view
// is furnished by furnishLarder. Both sides work on the same flags, so a jar opened or an item
// taken in a close-up is known to the room as well.
void Game5::addLarder() {
  const Furnish eyeReveal = holding("reveal", CoverClip{"click1", vars.click1, {2, 5, 6}},
                                    PickUp{Item::Eye, vars.eye3, "pt"});
  const Furnish skullReveal = holding("reveal", CoverClip{"click1", vars.click2, {2, 7, 8}},
                                      PickUp{Item::Skull, vars.skull_taken, "skull"});
  const Furnish web = holding("set", spiderSet());
  const Furnish book = holding("bookHolder", PickUp{Item::Book, vars.book_taken, "book"});
  // This one flag opens all four close-ups in the table, and furnishLarder tests it again before
  // it furnishes the face jars.
  const Flags boy{vars.boy};

  navigation().addRooms({{.label = "f2", .furnish = by(&Game5::furnishLarder), .left = "f1"}});
  // clang-format off
  navigation().addCloseUps("f2", {
    // view hotspot furnishing   closed by             opened by
    {"f17", "mv13", book,        {vars.book_taken},    boy},
    {"f13", "mv14", web,         {vars.countclick},    boy},
    {"f11", "mv15", skullReveal, {vars.skull_taken},   boy},
    {"f5",  "mv16", eyeReveal,   {vars.eye3},          boy},
  });
  // clang-format on
}

void Game5::furnishLarder(Clip& view) {
  view["book"].setVisible(!vars.book_taken);
  furnish(view["pts2"], PickUp{Item::Spider, vars.spider3});
  furnish(view["pumkin4"], PickUp{Item::Pumpkin2, vars.pumkin4_taken});
  if (vars.boy) {
    // Both jars give the same Item::Face, so each needs its own pair of flags: click3 with face1,
    // click4 with face2.
    furnish(view["face1Jar"], CoverClip{"click1", vars.click3, {2, 11, 12}},
            PickUp{Item::Face, vars.face1, "pt"});
    furnish(view["face2Jar"], CoverClip{"click1", vars.click4, {2, 12, 13}},
            PickUp{Item::Face, vars.face2, "pt"});
  }
  furnish(view["spiderCopy"], spiderSet());
  // Built on click1 and eye3, the same flags as the eyeReveal close-up. Another flag here would
  // let the copy and the close-up disagree.
  furnish(view["eyeRevealCopy"],
          DisplayCopy{.states = {{vars.click1, "a3"}}, .rewards = {{"pt", vars.eye3}}});
  furnish(view["skullRevealCopy"],
          DisplayCopy{.states = {{vars.click2, "a3"}}, .rewards = {{"skull", vars.skull_taken}}});
}

}  // namespace nightlatch::game5
