#include "games/Game10/bow_shot.h"

#include "escape_frame/game_base.h"
#include "platform/display/stage.h"

namespace nightlatch::game10 {
namespace {

constexpr Duration kBeforeTheShot = 800ms;
constexpr Duration kFlight = 800ms;
constexpr double kFlownTo = -600;
constexpr double kStringWidth = 5;
constexpr Colour kStringColour = 0x632D19;

class Bow {
 public:
  Bow(Clip& bow, BowShot rules)
      : bow_(bow), pointer_(bow.stage().pointer()), rules_(std::move(rules)) {
    for (const char* part : {"n1", "t1", "t2", "t3"}) homes_.push_back(bow_[part].position());
    drawString();
    bow_["n1"].arm(Gesture::Press, [this] { grip(); });
  }

 private:
  void grip() {
    pointer_.beginDrag(bow_["n1"], {.ended = [this](DragEnd) { letGo(); }});
    following_ = bow_.everyFrame([this] { draw(); });
  }

  void stopFollowing() {
    bow_.stage().scheduler().cancel(following_);
    following_ = TimerId::None;
  }

  /// Let go before the mark: the bow is as it was.
  void letGo() {
    if (following_ == TimerId::None) return;
    stopFollowing();
    goHome();
  }

  void goHome() {
    for (int part = 0; const char* name : {"n1", "t1", "t2", "t3"}) {
      bow_[name].setPosition(homes_[part++]);
    }
    drawString();
  }

  /// The arrow follows the finger down, only below both ends of the string.
  void draw() {
    const double y = bow_.fromStage(pointer_.position()).y;
    Clip& arrow = bow_["n1"];
    bow_["t3"].setY(y);
    arrow.setY(y);
    const double ends = std::max(bow_["t1"].y(), bow_["t2"].y());
    if (y <= ends) arrow.setPosition(homes_[0]);
    if (y >= ends) drawString();
    if (!arrow["dd"].stageBounds().intersection(bow_["green"].stageBounds()).empty()) loose();
  }

  void loose() {
    stopFollowing();
    pointer_.cancelDrag();
    bow_["n1"].disarm();
    // The shot is the player's as the string is drawn home, before the arrow has left it.
    rules_.shot = true;
    // Nothing may be opened or closed while the arrow leaves the string.
    GameBase& game = GameBase::of(bow_);
    game.DisabledFunc();
    bow_.after(kBeforeTheShot, [this, &game] { shoot(game); });
  }

  void shoot(GameBase& game) {
    Clip& arrow = bow_["n1"];
    const Point drawn = arrow.position();
    goHome();
    arrow.setPosition(drawn);
    game.DisabledFunc();
    arrow.tween(kFlight, {.y = kFlownTo}, [&game, flown = rules_.flown] {
      game.EnabledFunc();
      if (flown) flown();
    });
  }

  void drawString() {
    const Point pulled = bow_["t3"].position();
    const auto strand = [&](const char* end) {
      return Line{.from = pulled,
                  .to = bow_[end].position(),
                  .width = kStringWidth,
                  .colour = kStringColour};
    };
    bow_["string"].setLines({strand("t1"), strand("t2")});
  }

  Clip& bow_;
  Pointer& pointer_;
  BowShot rules_;
  std::vector<Point> homes_;
  TimerId following_ = TimerId::None;
};

}  // namespace

void BowShot::install(ViewObject& object) const {
  object.whenResting([*this, &clip = object.clip()] {
    if (shot) {
      clip["n1"].hide();
    } else {
      clip.attach<Bow>(clip, *this);
    }
  });
}

}  // namespace nightlatch::game10
