// "f1", the boy's cage, with the boy himself and four of the sets: eyes, bones, faces and the two
// diamonds that open the cage.

#include "escape_frame/kinds.h"
#include "games/Game5/Game5.h"

namespace nightlatch::game5 {

void Game5::addCage() {
  const Furnish spider = holding("pts1", PickUp{Item::Spider, vars.spider2});
  const Furnish eyes =
      holding("set", eyeSet(), PickUp{Item::Pumpkin4, vars.pumkin1_taken, "pumkin1"});
  const Furnish bones = holding("set", boneSet(), PickUp{Item::Spider, vars.spider4, "pts1"});
  const Furnish faces = holding("set", faceSet(), PickUp{Item::Diamond, vars.diamond2, "pt"});
  const Furnish diamonds = holding("set", diamondSet(), GameEnd{});
  const Furnish boy = [this](Clip&) { vars.boy = true; };
  const Flags met{vars.boy};

  navigation().addRooms({{.label = "f1",
                          .furnish = by(&Game5::furnishCage),
                          .left = "main",
                          .right = "f2",
                          .rightNeeds = met}});
  // clang-format off
  navigation().addCloseUps("f1", {
    // view hotspot furnishing closed by            opened by
    {"f21", "mv7",  faces,     {vars.diamond2},     met},
    {"f10", "mv8",  spider,    {vars.spider2},      met},
    // Open until the end: a game saved as the last diamond went in ends when it is shown again.
    {"f20", "mv9",  diamonds,  {/* never */},       met},
    {"f6",  "mv10", eyes,      {vars.pumkin1_taken}, met},
    {"f12", "mv11", bones,     {vars.spider4},      met},
    {"f3",  "mv12", boy,       {vars.boy}},
  });
  // clang-format on
}

void Game5::furnishCage(Clip& view) {
  view["m"].setVisible(vars.boy);
  view["sd"].setVisible(!vars.spider2);
  showSockets(view["diamondCopy"], diamondSet().sockets, SocketLook::Switches);
  if (!vars.boy) {
    // The witch's visit, which ends by pointing at the boy.
    furnish(view["intro"], LockedAnimation{{2, 58, 74}});
    return;
  }
  furnish(view["pt1"], PickUp{Item::Eye, vars.eye2});
  furnish(view["pumkin2"], PickUp{Item::Pumpkin3, vars.pumkin2_taken});
  furnish(view["eyeCopy"], eyeSet(), ShownUntil{"pumkin1", vars.pumkin1_taken});
  furnish(view["boneCopy"], boneSet(), ShownUntil{"pts1", vars.spider4});
  furnish(view["faceCopy"], faceSet(), ShownUntil{"pt", vars.diamond2});
}

SocketSet Game5::eyeSet() {
  return {.area = "w1",
          .sockets = {{Item::Eye, vars.eye1_hit, "s1"},
                      {Item::Eye, vars.eye2_hit, "s2"},
                      {Item::Eye, vars.eye3_hit, "s3"},
                      {Item::Eye, vars.eye4_hit, "s4"}},
          .look = SocketLook::Plays,
          .complete = vars.eye_hit,
          .plays = {2, 15, 16}};
}

SocketSet Game5::boneSet() {
  return {.area = "w1",
          .sockets = {{Item::Bone, vars.bone1_hit, "s1"},
                      {Item::Bone, vars.bone2_hit, "s2"},
                      {Item::Skull, vars.skull_hit, "skull"}},
          .look = SocketLook::Plays,
          .complete = vars.bone_hit,
          .plays = {2, 14, 15}};
}

SocketSet Game5::faceSet() {
  return {.area = "w1",
          .sockets = {{Item::Face, vars.face1_hit, "s1"},
                      {Item::Face, vars.face2_hit, "s2"},
                      {Item::Face, vars.face3_hit, "s3"},
                      {Item::Face, vars.face4_hit, "s4"}},
          .look = SocketLook::Plays,
          .complete = vars.face_hit,
          .plays = {2, 9, 10}};
}

SocketSet Game5::diamondSet() {
  // Input stays off from the last diamond to the final page, which nothing may replace.
  return {.area = "w1",
          .sockets = {{Item::Diamond, vars.diamond1_hit, "s1"},
                      {Item::Diamond, vars.diamond2_hit, "s2"}},
          .look = SocketLook::Plays,
          .complete = vars.diamond_hit,
          .plays = {.lockAt = 2, .restAt = 61},
          .then = winning()};
}

SocketSet Game5::spiderSet() {
  return {.area = "w1",
          .sockets = {{Item::Spider, vars.spider1_hit, "s1"},
                      {Item::Spider, vars.spider2_hit, "s2"},
                      {Item::Spider, vars.spider3_hit, "s3"},
                      {Item::Spider, vars.spider4_hit, "s4"}},
          .look = SocketLook::Plays,
          .complete = vars.spider_hit,
          .plays = {2, 11, 12}};
}

}  // namespace nightlatch::game5
