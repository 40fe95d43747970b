// "main", the hearth, with the three locks and the way back from the cauldron.

#include "escape_frame/kinds.h"
#include "games/Game5/Game5.h"

namespace nightlatch::game5 {

// Each of the three locks has a clue of its own: the book's page, the filled container and the
// complete spider set. The two that use up an item remove it from the bar in `then`, once solved.
void Game5::addHearth() {
  // Each dial has six signs; the book's page gives the sign of every one, row by row.
  const DialLock sixteenDials{.answer = {1, 4, 2, 3, 4, 3, 1, 2, 3, 2, 4, 1, 2, 1, 3, 4},
                              .opening = {.needs = {vars.bookknow},
                                          .solved = vars.broomdone,
                                          .plays = {2, 10, 11},
                                          .then = [this] { bar().remove(Item::Book); }}};
  // `pumkin_hit` is set when the four pumpkins are in the container. `shapedone` also tells
  // `container_` that it is finished, so the flag and the removal from the bar belong together.
  const DialLock shapeDials{.answer = {2, 3, 1, 4},
                            .opening = {.needs = {vars.pumkin_hit},
                                        .solved = vars.shapedone,
                                        .plays = {2, 8, 9},
                                        .then = [this] { bar().remove(Item::Container); }}};
  // The nine buttons are to be pressed in rising order, 1 to 9, and `spider_hit` must be set
  // first.
  const ButtonOrderLock nineButtons{.stem = "d",
                                    .count = 9,
                                    .answer = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                    .opening = {.needs = {vars.spider_hit},
                                                .solved = vars.countclick,
                                                .plays = {2, 11, 12},
                                                .pause = 0ms},
                                    .feedback = ButtonOrderLock::Feedback::Glow};
  const Furnish eye = holding("pt", PickUp{Item::Eye, vars.eye1});
  const Furnish spider = holding("pts", PickUp{Item::Spider, vars.spider1});
  const Furnish face = holding("pt", PickUp{Item::Face, vars.face4});
  const Furnish shapeLock = holding("lock", shapeDials, PickUp{Item::Bone, vars.bone1, "pt"});
  const Furnish dialLock =
      holding("lock", sixteenDials, PickUp{Item::Diamond, vars.diamond1, "pt"});
  const Furnish buttonLock = holding("lock", nineButtons, PickUp{Item::Face, vars.face3, "pt"});
  // At frame 38, the last of the reveal, the player is sent back to the room. `click7` then closes
  // this view and opens "f16", where the fourth face lies.
  const Furnish returnReveal = holding("reveal", CoverClip{"click1", vars.click7, {2, 37, 38}},
                                       OnFrame{38, [this] { gotoAndStop("main"); }});
  const Flags boy{vars.boy};

  // Until the boy has been met, this room passes the player on to "f1", and its close-ups wait for
  // the same flag. Seeing the boy's close-up there sets it.
  navigation().addRooms({{.label = "main",
                          .furnish = by(&Game5::furnishHearth),
                          .right = "f1",
                          .passOn = {.to = "f1", .until = &vars.boy}}});
  // clang-format off
  navigation().addCloseUps("main", {
    // view hotspot furnishing   closed by          opened by
    {"f4",  "mv1",  eye,         {vars.eye1},       boy},
    {"f14", "mv2",  buttonLock,  {vars.face3},      boy},
    {"f19", "mv3",  dialLock,    {vars.diamond1},   boy},
    {"f9",  "mv4",  spider,      {vars.spider1},    boy},
    {"f15", "mv5",  returnReveal, {vars.click7},    boy},
    {"f8",  "mv6",  shapeLock,   {vars.bone1},      boy},
    {"f16", "mv17", face,        {vars.face4},      {vars.boy, vars.click7}},
  });
  // clang-format on
}

void Game5::furnishHearth(Clip& view) {
  furnish(view["pt4"], PickUp{Item::Eye, vars.eye4});
  furnish(view["pt2"], PickUp{Item::Bone, vars.bone2});
  // The item and its flag carry different numbers: this is `Pumpkin1`, but `pumkin3_taken` records
  // it. Its socket in the container uses `pumkin1_hit`, so matching by number would mix up two
  // pumpkins.
  furnish(view["pumpkinHolder"], PickUp{Item::Pumpkin1, vars.pumkin3_taken, "pumkin3"});
  // The eye and the spider of two close-ups, seen from afar.
  view["sss"].setVisible(!vars.eye1);
  view["spider"].setVisible(!vars.spider1);
  furnishHearthCopies(view);
}

// Each lock's copy moves to "a3" when the lock is solved and shows the reward until it is taken.
// With `shapedone` set and `bone1` not, the bone is still to be seen in the open copy.
void Game5::furnishHearthCopies(Clip& view) {
  furnish(view["shapeCopy"],
          DisplayCopy{.states = {{vars.shapedone, "a3"}}, .rewards = {{"pt", vars.bone1}}});
  furnish(view["buttonCopy"],
          DisplayCopy{.states = {{vars.countclick, "a3"}}, .rewards = {{"pt", vars.face3}}});
  furnish(view["dialCopy"],
          DisplayCopy{.states = {{vars.broomdone, "a3"}}, .rewards = {{"pt", vars.diamond1}}});
  // It opens as the reveal does, but sends nobody anywhere.
  furnish(view["returnCopy"], CoverClip{"click1", vars.click7, {2, 37, 38}},
          ShownUntil{"pt", vars.face4});
}

}  // namespace nightlatch::game5
