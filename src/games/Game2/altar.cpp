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

struct Offering {
  Sockets::Socket socket;
  /// The child of `door` that plays when it is placed.
  const char* animation;
};

class Offerings {
 public:
  Offerings(Clip& altar, MyVar2& vars) : altar_(altar), game_(GameBase::of(altar)), vars_(vars) {
    for (const Offering& offering :
         std::initializer_list<Offering>{{{Item::Mushroom, vars.muskroom_hit, "m"}, "mushroom"},
                                         {{Item::Skull, vars.skull_hit, "s"}, "skull"},
                                         {{Item::Bone1, vars.bone1_hit, "b1"}, "bone1"},
                                         {{Item::Bone2, vars.bone2_hit, "b2"}, "bone2"},
                                         {{Item::Eye3, vars.eye1_hit, "e1"}, "eye1"},
                                         {{Item::Eye1, vars.eye2_hit, "e2"}, "eye2"},
                                         {{Item::Eye2, vars.eye3_hit, "e3"}, "eye3"},
                                         {{Item::Eye5, vars.eye4_hit, "e4"}, "eye4"},
                                         {{Item::Eye4, vars.eye5_hit, "e5"}, "eye5"},
                                         {{Item::Spider, vars.spider1_hit, "s1"}, "spider1"},
                                         {{Item::Spider, vars.spider2_hit, "s2"}, "spider2"}}) {
      sockets_.list.push_back(offering.socket);
      animations_[offering.socket.clip] = offering.animation;
    }
    for (int stage = 1; stage < kBroomStage; ++stage) altar.onFrame(stage, [this] { callfun(); });
  }

 private:
  bool complete() const { return sockets_.allFilled() && vars_.fire2; }

  /// Refreshes a stage, before the stage's own step.
  void callfun() {
    if (complete()) {
      vars_.allhit = true;
      altar_.gotoAndStop(kBroomStage);
      return;
    }
    sockets_.show(altar_);
    altar_["w"].arm(Gesture::Click, [this] { anifun(); });
  }

  /// A tap on the offering place.
  void anifun() {
    if (game_.bar().selected(Item::Broom)) playHint(altar_["cc"]);
    const Sockets::Socket* socket = sockets_.fillNext(game_);
    if (socket == nullptr) return;
    sockets_.show(altar_);
    playHint(altar_["door"][animations_.at(socket->clip)]);
    if (!complete()) return;
    vars_.allhit = true;
    altar_.after(kCompletionPause, [this] { altar_.gotoAndStop(kBroomStage); });
  }

  Clip& altar_;
  GameBase& game_;
  MyVar2& vars_;
  Sockets sockets_{.look = Sockets::Look::Switches};
  std::map<std::string, const char*> animations_;
};

ItemTarget shot(bool& used, int nextStage) {
  return {.area = "w1",
          .takes = Item::Arrow,
          .used = used,
          .plays = jumpTo(nextStage),
          .prelude = {"d", {2, 11, 12}}};
}

}  // namespace

void Game2::furnishAltar(Clip& view) {
  Clip& altar = view["altar"];
  altar.attach<Offerings>(altar, vars);
  furnish(altar,  //
          shot(vars.arrow1_hit, 2), PickUp{Item::Fire, vars.fire1, "pt", {}, jumpTo(3)},
          shot(vars.arrow2_hit, 4), PickUp{Item::Fire, vars.fire2, "pt", {}, jumpTo(5)},
          From{kBroomStage},
          ItemTarget{.area = "w1",
                     .takes = Item::Broom,
                     .used = vars.broom_hit,
                     .plays = jumpTo(kKeyStage),
                     .prelude = {"b.b1", {2, 100, 101}}},
          OnFrame{kKeyStage, [this, &altar] { furnishFinalKey(altar); }});
}

void Game2::furnishFinalKey(Clip& altar) {
  furnish(altar["key"],  //
          StateClip{{vars.broom1_hit, "a3"}}, LockedAnimation{{2, 19, 20}},
          SetsFlag{2, vars.broom1_hit},
          PickUp{Item::Key, vars.finalkey_taken, "finalkey", [this] { stopCountdown(); }});
  furnish(altar["afterglow"],  //
          StateClip{{vars.broom3_hit, "a3"}}, LockedAnimation{playsFreely(2, 7)},
          SetsFlag{7, vars.broom3_hit});
}

}  // namespace nightlatch::game2
