// "f17". The altar's frames 1 to 5 are the stages of its two arrows and fires, and on each of them
// it also takes offerings. With all of those it waits for the broom, and then gives the key.

#include <map>

#include "escape_frame/kinds.h"
#include "games/Game2/Game2.h"

namespace nightlatch::game2 {
namespace {

constexpr int kBroomStage = 6;
constexpr int kKeyStage = 7;
constexpr Duration kCompletionPause = 600ms;

// Item numbers and flag numbers differ: Eye3 fills `eye1_hit`, Eye1 fills `eye2_hit`. The same
// pairs stand in MyVar2::declareItems, so change both together. The two spiders are like items
// with a flag each.
Sockets offeringSockets(MyVar2& vars) {
  return {{Item::Mushroom, vars.muskroom_hit, "m"}, {Item::Skull, vars.skull_hit, "s"},
          {Item::Bone1, vars.bone1_hit, "b1"},      {Item::Bone2, vars.bone2_hit, "b2"},
          {Item::Eye3, vars.eye1_hit, "e1"},        {Item::Eye1, vars.eye2_hit, "e2"},
          {Item::Eye2, vars.eye3_hit, "e3"},        {Item::Eye5, vars.eye4_hit, "e4"},
          {Item::Eye4, vars.eye5_hit, "e5"},        {Item::Spider, vars.spider1_hit, "s1"},
          {Item::Spider, vars.spider2_hit, "s2"}};
}

/// The child of `door` that plays when a socket is filled.
const std::map<std::string, std::string> kAnimations{
    {"m", "mushroom"}, {"s", "skull"},    {"b1", "bone1"},  {"b2", "bone2"},
    {"e1", "eye1"},    {"e2", "eye2"},    {"e3", "eye3"},   {"e4", "eye4"},
    {"e5", "eye5"},    {"s1", "spider1"}, {"s2", "spider2"}};

// Takes the offerings on stages 1 to 5, independently of the arrows and fires that move the altar
// from stage to stage. The altar can be completed from either side: callfun notices it on entering
// a stage, anifun when the last socket is filled.
class Offerings {
 public:
  Offerings(Clip& altar, MyVar2& vars)
      : altar_(altar), game_(GameBase::of(altar)), vars_(vars), sockets_(offeringSockets(vars)) {
    for (int stage = 1; stage < kBroomStage; ++stage) altar.onFrame(stage, [this] { callfun(); });
  }

 private:
  // Taking the second fire is the last step of the arrow and fire chain, so this one flag stands
  // for all four steps.
  bool complete() const { return allFilled(sockets_) && vars_.fire2; }

  /// Refreshes a stage, before the stage's own step.
  void callfun() {
    // Reached when the offerings were finished first: taking the last fire leads to stage 5, and
    // this passes straight on to stage 6.
    if (complete()) {
      vars_.allhit = true;
      altar_.gotoAndStop(kBroomStage);
      return;
    }
    showSockets(altar_, sockets_, SocketLook::Switches);
    altar_["w"].arm(Gesture::Click, [this] { anifun(); });
  }

  /// A tap on the offering place.
  void anifun() {
    if (game_.bar().selected(Item::Broom)) playHint(altar_["cc"]);  // too early
    const Socket* socket = fillNext(game_, sockets_);
    // Nothing was filled by this tap, so there is no animation to play and no completion to test.
    if (socket == nullptr) return;
    showSockets(altar_, sockets_, SocketLook::Switches);
    // `at` throws for an unknown name, so each socket's clip needs an entry in kAnimations.
    playHint(altar_["door"][kAnimations.at(socket->clip)]);
    if (!complete()) return;
    // The flag is set at once; only the move to the broom stage waits for the pause.
    vars_.allhit = true;
    altar_.after(kCompletionPause, [this] { altar_.gotoAndStop(kBroomStage); });
  }

  Clip& altar_;
  GameBase& game_;
  MyVar2& vars_;
  Sockets sockets_;
};

ItemTarget shot(bool& used, int nextStage) {
  return {.area = "w1",
          .takes = Item::Arrow,
          .used = used,
          .plays = jumpTo(nextStage),
          .prelude = {.clip = "d", .plays = {2, 11, 12}}};
}

PickUp fire(bool& taken, int nextStage) {
  return {.item = Item::Fire, .taken = taken, .piece = "pt", .plays = jumpTo(nextStage)};
}

}  // namespace

void Game2::furnishAltar(Clip& view) {
  Clip& altar = view["altar"];
  // Attached before furnish, so that its frame handlers are registered ahead of the steps added
  // below.
  altar.attach<Offerings>(altar, vars);
  // The stages run in a chain: arrow 1 to 2, fire 2 to 3, arrow 3 to 4, fire 4 to 5. Offerings
  // makes the move to 6, and the broom leads from there to 7.
  furnish(altar, shot(vars.arrow1_hit, 2), fire(vars.fire1, 3), shot(vars.arrow2_hit, 4),
          fire(vars.fire2, 5), From{kBroomStage},
          ItemTarget{.area = "w1",
                     .takes = Item::Broom,
                     .used = vars.broom_hit,
                     .plays = jumpTo(kKeyStage),
                     .prelude = {.clip = "b.b1", .plays = {2, 100, 101}}},
          OnFrame{kKeyStage, [this, &altar] { furnishFinalKey(altar); }});
}

void Game2::furnishAltarCopy(Clip& copy) {
  furnish(copy, DisplayCopy{.states = {{vars.broom_hit, 2}},
                            .rewards = {{"portal", vars.finalkey_taken}}});
  showSockets(copy, offeringSockets(vars), SocketLook::Switches);
  // A fire shows only between its arrow's hit and its own taking, which matches stages 2 and 4 of
  // the altar.
  copy["fire"].setVisible((vars.arrow1_hit && !vars.fire1) || (vars.arrow2_hit && !vars.fire2));
}

// Key and afterglow keep separate flags, set at frame 2 and frame 7 of their clips; each flag also
// selects `a3` for its own clip.
void Game2::furnishFinalKey(Clip& altar) {
  furnish(altar["key"],  //
          StateClip{{vars.broom1_hit, "a3"}}, LockedAnimation{{2, 19, 20}},
          SetsFlag{2, vars.broom1_hit},
          PickUp{Item::Key, vars.finalkey_taken, "finalkey", winning()});
  furnish(altar["afterglow"],  //
          StateClip{{vars.broom3_hit, "a3"}}, LockedAnimation{playsFreely(2, 7)},
          SetsFlag{7, vars.broom3_hit});
}

}  // namespace nightlatch::game2
