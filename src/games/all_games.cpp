#include "games/all_games.h"

#include "games/Game1/Game1.h"

namespace nightlatch {
namespace {

template <class Game>
std::unique_ptr<GameContract> create(GameHost host) {
  return std::make_unique<Game>(std::move(host));
}

}  // namespace

GameTable allGames() { return {nullptr, create<game1::Game1>}; }

}  // namespace nightlatch
