/*
 * Takes a lock from the right answer to its opening. claim settles the outcome and open plays it;
 * attempt does both at once, while a lock whose part must first come to rest calls them
 * separately.
 */
#include "escape_frame/locks/opening.h"

#include "escape_frame/game_base.h"

namespace nightlatch {

bool Opening::attempt(Clip& lock) const {
  if (!claim()) return false;
  open(lock);
  return true;
}

bool Opening::claim() const {
  // A second claim fails on `solved`, so `then` runs once per solve.
  if (solved || !allSet(needs)) return false;
  solved = true;
  if (then) then();
  return true;
}

void Opening::open(Clip& lock) const {
  GameBase& game = GameBase::of(lock);
  const bool locks = game.design().locksInputOnSolve;
  if (locks) game.DisabledFunc();
  // The stretch is copied, so a delayed play does not depend on this Opening still existing.
  const auto play = [&lock, locks, stretch = plays] {
    if (locks) {
      performLocked(lock, stretch);
    } else {
      perform(lock, stretch);
    }
  };
  if (pause == 0ms) {
    play();
  } else {
    lock.after(pause, play);
  }
}

void Opening::scriptMove(Clip& part, const Plays& move) const {
  script(part, {.lockAt = move.lockAt, .restAt = move.restAt});
  part.onFrame(move.unlockAt, [&game = GameBase::of(part), &solved = solved] {
    // The flag is read when the part reaches this frame, so a claim made during the move counts.
    if (!solved) game.EnabledFunc();
  });
}

std::vector<Clip*> numberedChildren(const Clip& parent, std::string_view stem, std::size_t count) {
  std::vector<Clip*> children;
  for (int number = 1; children.size() < count; ++number) {
    children.push_back(&parent[numbered(stem, number)]);
  }
  return children;
}

void disarmAll(const std::vector<Clip*>& clips) {
  for (Clip* clip : clips) clip->disarm();
}

}  // namespace nightlatch
