/*
 * Sets up Game 4: its rooms, the table of what each item can be dropped on, and the close-up in
 * which the bone becomes the fired bone. The drop table carries most of the game's rules, because
 * a row ties an item and a place to the flag it sets and the animation it starts. The flags in the
 * game's record link these parts: a drop sets one, and a close-up or a later drop reads it.
 */
#include "games/Game4/Game4.h"

#include "escape_frame/kinds.h"

namespace nightlatch::game4 {
namespace {

constexpr int kBonePanel = 2;
// The frames of the bone close-up's backdrop.
constexpr int kHallBackdrop = 1;
constexpr int kDoorRoomBackdrop = 2;
constexpr int kWashroomBackdrop = 3;

}  // namespace

// The base takes ownership of the new record, and `vars` is bound to it before this body runs, so
// everything below may use the flags.
Game4::Game4(GameHost host)
    : DragToUse(std::move(host),
                {.library = "Game4",
                 .store = "osslemoor",
                 .total = Item::Count,
                 .flight = PickUpFlight::intoTheCorner(),
                 .locksInputOnSolve = false},
                std::make_unique<MyVar4>()) {
  addHall();
  addDoorRoom();
  addWashroom();
  addDrops();
  itemCloseUps().add({{.item = Item::Bone,
                       .frame = kBonePanel,
                       .furnish = by(&Game4::furnishBone),
                       .shows = {vars.cloth_hitted, vars.matchbox_hitted, vars.matchbox_clicked}}});
  // The shovel and the knife each have three places to be used, with a flag for each. `MyVar4`
  // declares the same lists for these items, so a change to one has to be made in the other.
  bar().declare(
      MultiUseItem{Item::Shovel, {vars.shovel_hitted1, vars.shovel_hitted2, vars.shovel_hitted3}});
  bar().declare(
      MultiUseItem{Item::Knife, {vars.knife_hitted1, vars.knife_hitted2, vars.knife_hitted3}});
}

void Game4::addDrops() {
  const Plays dig = playsFreely(2, 16);
  // Runs with each dig and works the clue out afresh, so the holes can be dug in any order: after
  // two of them it is still false, and the third makes it true.
  const auto dug = [this] {
    vars.faces_seen = vars.shovel_hitted1 && vars.shovel_hitted2 && vars.shovel_hitted3;
  };
  // The three bones share one target and one completion flag, and differ only in the socket. The
  // animation belongs to the full set, not to a single bone.
  const auto drum = [this](const char* socket) {
    return Drop::Socket{socket, vars.all_bones_hitted, {2, 13, 14}};
  };
  const auto plate = [this](const char* socket) {
    return Drop::Socket{socket, vars.all_rounds_hitted, {2, 7, 8}};
  };
  const Drop::Exit wayOut{.opening = {.lockAt = 2, .restAt = 46}};
  // The key is refused until the chain, the plus lock and the cobweb are all dealt with. Putting
  // the plus in place is not enough: `plus_clicked`, not `plus_hitted`, is what counts.
  const Flags doorIsFree{vars.axe_hitted, vars.plus_clicked, vars.web_clicked};

  // clang-format off
  acceptDrops({
    // item             where       target    on    sets                    then                 needs, also
    {Item::Shovel,     "f3",       "wbx.n1", 1,    vars.shovel_hitted1,    dig,                 {}, dug},
    {Item::Shovel,     "f3",       "wbx.n2", 1,    vars.shovel_hitted2,    dig,                 {}, dug},
    {Item::Shovel,     "f3",       "wbx.n3", 1,    vars.shovel_hitted3,    dig,                 {}, dug},
    {Item::Knife,      "f5",       "pk1",    1,    vars.knife_hitted1,     Plays{2, 32, 33}},
    {Item::Knife,      "f6",       "pk2",    1,    vars.knife_hitted2,     Plays{2, 30, 31}},
    {Item::Knife,      "f7",       "pk3",    1,    vars.knife_hitted3,     Plays{2, 32, 33}},
    {Item::Bone1,      "f13",      "drm",    1,    vars.bone_hitted1,      drum("b1")},
    {Item::Bone2,      "f13",      "drm",    1,    vars.bone_hitted2,      drum("b2")},
    {Item::Bone3,      "f13",      "drm",    1,    vars.bone_hitted3,      drum("b3")},
    {Item::Cloth,      kBonePanel, "bx",     1,    vars.cloth_hitted,      Plays{2, 6, 7}},
    {Item::Matchbox,   kBonePanel, "bx",     "s1", vars.matchbox_hitted,   Plays{8, 16, 17}},
    {Item::FiredBone,  "f14",      "fpx",    1,    vars.firedbone_hitted,  Plays{2, 14, 15}},
    {Item::Bottle,     "f16",      "bts",    1,    vars.bottle_hitted,     jumpTo(2)},
    {Item::ClothStick, "f16",      "bts",    "bb", vars.clothstick_hitted, Plays{87, 111, 112}},
    {Item::Button,     "f21",      "tv",     1,    vars.btn_hitted,        Plays{2, 3, 4}},
    {Item::MopStick,   "f24",      "wb.ww",  "cc", vars.mobstick_hitted,   Plays{45, 71, 72}},
    {Item::Round1,     "f28",      "rtx",    1,    vars.round_hitted1,     plate("b1")},
    {Item::Round2,     "f28",      "rtx",    1,    vars.round_hitted2,     plate("b2")},
    {Item::Round3,     "f28",      "rtx",    1,    vars.round_hitted3,     plate("b3")},
    {Item::Round4,     "f28",      "rtx",    1,    vars.round_hitted4,     plate("b4")},
    {Item::Plus,       "f29",      "svs",    1,    vars.plus_hitted,       Plays{2, 5, 6}},
    {Item::Axe,        "main",     "skk",    1,    vars.axe_hitted,        Plays{2, 18, 19}},
    {Item::Key,        "f1",       "kdx",    1,    vars.key_hitted,        wayOut,              doorIsFree},
  });
  // clang-format on
}

// The result keeps references to the two flags and the bare `object` pointer, so callers must pass
// flags of the record and a string that lives as long, such as a literal.
Furnish Game4::revealing(const char* object, bool& opened, bool& seen) {
  return [object, &opened, &seen](Clip& view) {
    Clip& clip = view[object];
    furnish(clip, CoverClip{"w1", opened, jumpTo(2)}, ClueView{2, seen});
    // Tested while furnishing, before any tap. On the first visit `opened` is false, so no handler
    // is added and `reveal` plays; on a return it is true and `reveal` goes straight to its last
    // frame. A test inside the handler would find the flag already set by the first tap.
    if (!opened) return;
    clip.onFrame(2, [&clip] { clip["reveal"].gotoAndStop(clip["reveal"].frameCount()); });
  };
}

// Asks for the room the current view belongs to, so a close-up gives the same answer as its room.
// Anything but "main" and "f1" gets the washroom's backdrop.
int Game4::roomShown() {
  const std::string room = navigation().roomOf(label());
  return room == "main" ? kHallBackdrop : room == "f1" ? kDoorRoomBackdrop : kWashroomBackdrop;
}

// The bone can be looked at from different rooms, so the backdrop is chosen each time the panel is
// furnished.
void Game4::furnishBone(Clip& panel) {
  panel["room"].gotoAndStop(roomShown());
  // The bone leaves the bar only when the fired bone is taken, because until then its close-up is
  // the only way to reach it.
  const Action boneIsSpent = [this] { bar().remove(Item::Bone); };
  // The box's frames continue from the drop table: the cloth plays 2 to 7, the matchbox 8 to 17,
  // and this tap 18 to 51.
  furnish(panel["bx"],  //
          From{"s3"}, CoverClip{"w1", vars.matchbox_clicked, {18, 50, 51}},
          PickUp{Item::FiredBone, vars.firedbone_taken, "pt1", boneIsSpent});
}

}  // namespace nightlatch::game4
