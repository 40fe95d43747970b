/*
 * Brings the player from wherever the app stands to a place in the game, or back to the launcher.
 * goTo() shuts what lies open, walks from view to view by a shortest way, and then opens the spot,
 * item or book. The conditions given to waitUntil() may themselves tap: each pass looks at what
 * shows, does at most one thing, and leaves the outcome to a later pass.
 */
#include "playtest/wayfinding.h"

#include <map>
#include <queue>

namespace nightlatch::playtest {
namespace {

/// Taps the first of these that can be tapped. Whether there was one.
bool tapAny(Player& player, const std::vector<std::string>& paths) {
  // The order of the paths is the order of preference.
  const auto ready = std::ranges::find_if(paths, [&](auto& path) { return player.canTap(path); });
  if (ready != paths.end()) player.tap(*ready);
  return ready != paths.end();
}

bool closeDialog(Player& player) {
  return tapAny(player, {"launcher.HomeMc.hmeno_Btn", "launcher.watch_vid.vidNo_Btn",
                         "launcher.mute_bg.cls"});
}

void turnPage(Player& player) {
  if (player.session().hostedGame() != nullptr) {
    tapAny(player, {"loadbtn", "play_btn", "next_btns"});
    return;
  }
  const std::string button = numbered("launcher.lmc.m", player.gameNumber());
  // While the game's own button exists, nothing else is tapped, even if it is not ready yet.
  if (player.find(button) != nullptr) {
    tapAny(player, {button});
  } else {
    tapAny(player,
           {"launcher.play_btn", "launcher.next_btns", "launcher.lmc.n1", "launcher.lmc.n2"});
  }
}

/// Taps the button of the newest thing open, as often as it takes for these kinds to be shut.
void shut(Player& player, std::initializer_list<Overlay::Kind> kinds, const std::string& what) {
  const Overlays& open = player.game().overlays();
  const auto anyOpen = [&] {
    return std::ranges::any_of(kinds, [&](Overlay::Kind kind) { return open.isOpen(kind); });
  };
  player.waitUntil(
      [&] {
        // The newest overlay may be of a kind not asked for; it is shut all the same, to get at
        // those beneath.
        if (!player.inputLocked() && anyOpen()) tapAny(player, {open.top()->closer});
        return !player.inputLocked() && !anyOpen();
      },
      what + " to close");
}

void closeOverlays(Player& player) {
  shut(player, {Overlay::Kind::ItemCloseUp, Overlay::Kind::ItemWindow, Overlay::Kind::ClueBook},
       "the item close-up, window or book");
}

void closeSpot(Player& player) { shut(player, {Overlay::Kind::CloseUp}, "the close-up"); }

/// The first move of a shortest way.
Way firstWayTowards(GameBase& game, const std::string& goal) {
  const std::string start(game.label());
  // Holds, for each view reached, the first move of the way there. It also marks views as visited,
  // so loops come to an end.
  std::map<std::string, Way> firstMove{{start, {}}};
  for (std::queue<std::string> views({start}); !views.empty(); views.pop()) {
    const std::string& view = views.front();
    if (view == goal) return firstMove[view];
    for (const Way& way : game.navigation().openWaysFrom(view)) {
      // Views come nearest first, so the entry made first is a shortest way and later ones are
      // refused. On a way from A through B to C, C inherits the move from A to B.
      if (firstMove.emplace(way.to, view == start ? way : firstMove[view]).second) {
        views.push(way.to);
      }
    }
  }
  throw Failure("no way leads from " + start + " to " + goal);
}

void take(Player& player, const Way& way) {
  closeSpot(player);
  player.tap(way.path());
  player.waitUntil([&] { return player.game().label() == way.to; }, "the view " + way.to);
}

// Uses only the first move of each way, then looks again from the view reached, with the ways open
// by then.
void walkTo(Player& player, const std::string& view) {
  while (player.game().label() != view) take(player, firstWayTowards(player.game(), view));
}

/// Has the view that shows shown anew.
void reenter(Player& player) {
  // A copy, as it must still name this view after leaving it.
  const std::string view(player.game().label());
  closeSpot(player);
  for (const Way& way : player.game().navigation().openWaysFrom(view)) {
    if (!player.canTap(way.path())) continue;
    take(player, way);
    walkTo(player, view);
    return;
  }
  // With no way out that can be tapped, leaving the game and coming back takes its place.
  goHome(player);
  enterGame(player);
}

void openSpot(Player& player, const Place& place) {
  const GameRecord& record = player.game().record();
  const auto open = [&] { return record.HitClip && record.TopCount == place.spot; };
  if (open() && !place.fresh) return;
  // Shuts another spot too, or this one when it must start afresh.
  closeSpot(player);
  player.tap(place.opener);
  player.waitUntil(open, numbered("spot ", place.spot) + " to open");
}

void openItem(Player& player, int item) {
  player.tap(player.bringIntoView(item));
  const Overlays& open = player.game().overlays();
  player.waitUntil(
      [&] {
        return open.isOpen(Overlay::Kind::ItemCloseUp) || open.isOpen(Overlay::Kind::ItemWindow);
      },
      numbered("the close-up of item ", item));
}

}  // namespace

Entry enterGame(Player& player) {
  Entry entry = Entry::Continued;
  player.waitUntil(
      [&] {
        // After closing a dialog, the page is judged only on the next pass.
        if (player.inputLocked() || closeDialog(player)) return false;
        if (player.inPlay() || player.onFinalPage()) return true;
        turnPage(player);
        // Once seen, this button settles the answer, whatever later passes find.
        if (player.session().hostedGame() != nullptr && player.canTap("next_btns")) {
          entry = Entry::NewGame;
        }
        return false;
      },
      "the way into the game");
  return entry;
}

void goHome(Player& player) {
  // The home button is sought from within the game, so even a start on the launcher goes through
  // it.
  enterGame(player);
  if (!player.onFinalPage() && !player.canTap("hm_btn")) closeOverlays(player);
  player.tap("hm_btn");
  player.tap("launcher.HomeMc.hmeyes_Btn");
}

void goTo(Player& player, const Place& place) {
  closeOverlays(player);
  // Noted before walking, since a view just walked to is fresh already and need not be entered
  // again.
  const bool there = place.view.empty() || player.game().label() == place.view;
  if (!there) walkTo(player, place.view);

  // A spot outranks an item, and an item the book.
  if (place.spot != 0) {
    openSpot(player, place);
  } else {
    closeSpot(player);
    if (!place.item.empty()) {
      openItem(player, heldOf(player, place.item));
    } else if (place.book) {
      player.tap("book.cc");
    } else if (there && place.fresh) {
      reenter(player);
    }
  }
  player.waitForInput();
}

int heldOf(Player& player, const ItemChoice& choice) {
  const auto held = [&](int item) { return player.holds(item); };
  // The choice must not be empty, as its first item names the wait.
  player.waitUntil([&] { return std::ranges::any_of(choice, held); },
                   numbered("item ", choice.front()) + " to be in the bar");
  // The order of the choice decides, not that of the bar: with 3 and 5 both held, "5|3" gives 5.
  return *std::ranges::find_if(choice, held);
}

}  // namespace nightlatch::playtest
