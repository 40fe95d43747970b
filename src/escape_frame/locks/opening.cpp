#include "escape_frame/locks/opening.h"

#include "escape_frame/game_base.h"

namespace nightlatch {

bool Opening::attempt(Clip& lock) const {
  if (solved || !allSet(needs)) return false;
  solved = true;
  if (then) then();
  GameBase& game = GameBase::of(lock);
  if (game.design().locksInputOnSolve) game.DisabledFunc();
  if (pause == 0ms) {
    perform(lock, plays);
  } else {
    lock.after(pause, [&lock, stretch = plays] { perform(lock, stretch); });
  }
  return true;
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
