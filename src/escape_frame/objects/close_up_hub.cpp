#include "escape_frame/objects/close_up_hub.h"

#include "escape_frame/game_base.h"

namespace nightlatch {
namespace {

constexpr int kLiveLook = 1;
constexpr int kInactiveLook = 2;

}  // namespace

CloseUpHub& CloseUpHub::on(Clip& hub, const Spots& spots, Clip* ownDownButton) {
  CloseUpHub& closeUps = hub.attach<CloseUpHub>(hub, spots);
  GameBase::of(hub).navigation().setCloseUps(closeUps, hub, ownDownButton);
  return closeUps;
}

CloseUpHub::CloseUpHub(Clip& hub, const Spots& spots)
    : hub_(hub), game_(GameBase::of(hub)), spots_(spots) {
  hub_.stop();
  // As a script, so that the close-ups have been furnished by the time one of them reopens.
  hub_.onFrame(1, [this] {
    MoveFun1();
    int& saved = game_.record().TopCount;
    if (live(saved)) {
      setFun(saved);
    } else {
      saved = 0;
    }
  });
}

bool CloseUpHub::live(int spot) const { return std::ranges::count(spots_.live, spot) > 0; }

/// Arms the live spots.
void CloseUpHub::MoveFun1() {
  for (int spot = 1; spot <= spots_.count; ++spot) {
    area(spot).disarm();
    area(spot).gotoAndStop(live(spot) ? kLiveLook : kInactiveLook);
    if (live(spot)) area(spot).arm(Gesture::Click, [this, spot] { open(spot); });
  }
}

void CloseUpHub::open(int spot) {
  GameRecord& record = game_.record();
  if (record.HitClip) return;
  record.TopCount = spot;
  record.HitClip = true;
  game_.afterLockedDelay(spots_.openingDelay, [this, spot] { setFun(spot); });
}

/// Shows a close-up open, above everything else in the view.
void CloseUpHub::setFun(int spot) {
  game_.record().HitClip = true;
  game_.navigation().showControls();
  area(spot).gotoAndStop(kInactiveLook);
  closeUp(spot).raiseToTop();
  closeUp(spot).gotoAndStop(kOpenFrame);
}

void CloseUpHub::arrSpliceFun(int spot) {
  game_.record().TopCount = 0;
  game_.record().HitClip = false;
  std::erase(spots_.live, spot);
  MoveFun1();
}

void CloseUpHub::endFun() {
  for (int spot = 1; spot <= spots_.count; ++spot) closeUp(spot).gotoAndStop(1);
  endFun1();
}

void CloseUpHub::endFun1() {
  for (int spot = 1; spot <= spots_.count; ++spot) closeUp(spot).restoreDepth();
  game_.record().TopCount = 0;
  game_.record().HitClip = false;
  game_["Down_btn"].gotoAndStop(1);  // the close-up may have given it a look of its own
  game_.navigation().showControls();
  MoveFun1();
}

}  // namespace nightlatch
