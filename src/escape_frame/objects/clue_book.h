#pragma once

#include <string>
#include <vector>

#include "escape_frame/objects/view_object.h"
#include "escape_frame/overlays.h"

namespace nightlatch {

/// The book of the clue pages found, which shows one at a time. It stands on every view frame, so
/// it is furnished once, with the first view.
struct ClueBook {
  /// A frame of the page holder `pp`, holding the clip `card`.
  struct Page {
    int number;
    bool& seen;
  };

  /// A page counts as seen from the tap that shows its card, which then plays with input off.
  std::vector<Page> pages;
  /// What does not work while it lies open.
  Overlay::Blocks blocks = {.backButton = true, .itemCloseUps = true};

  void install(ViewObject& object) const;
};

/// A page lying in a view; a tap puts it into the book.
struct CluePaper {
  int page;
  bool& taken;
  /// The child that is tapped; by default the object itself.
  std::string piece;
  Action then;

  void install(ViewObject& object) const;
};

/// Puts a page found at the front of the book.
void addCluePage(GameBase& game, int page);
/// For the `then` of the lock that a page explains: the page leaves the book.
Action removingCluePage(GameBase& game, int page);
/// Brings the book up to its pages: its opener shows only while it holds one, and an open book
/// with none left shuts. Whatever changes the pages calls it.
void showCluePages(GameBase& game);

}  // namespace nightlatch
