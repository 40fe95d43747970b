/*
 * Builds a table of functions, each of which makes one game from a host and hands over its
 * ownership. The index is the game's number, so entry 9 makes Game9.
 */
#include "games/all_games.h"

#include "games/Game1/Game1.h"
#include "games/Game10/Game10.h"
#include "games/Game2/Game2.h"
#include "games/Game3/Game3.h"
#include "games/Game4/Game4.h"
#include "games/Game5/Game5.h"
#include "games/Game6/Game6.h"
#include "games/Game7/Game7.h"
#include "games/Game8/Game8.h"
#include "games/Game9/Game9.h"

namespace nightlatch {
namespace {

template <class Game>
std::unique_ptr<GameContract> create(GameHost host) {
  return std::make_unique<Game>(std::move(host));
}

}  // namespace

// Entry 0 is null and must not be called; the order is numeric, unlike the includes above.
GameTable allGames() {
  return {nullptr,
          create<game1::Game1>,
          create<game2::Game2>,
          create<game3::Game3>,
          create<game4::Game4>,
          create<game5::Game5>,
          create<game6::Game6>,
          create<game7::Game7>,
          create<game8::Game8>,
          create<game9::Game9>,
          create<game10::Game10>};
}

}  // namespace nightlatch
