/*
 * Keeps the list of what is open, lowest first, and answers what is on top, what blocks and what
 * holds a clip. Changes to the list and queries run tidy(), which drops entries whose clip is gone
 * and rewrites the saved flags from the rest. The pointers returned lead into the list, so they
 * hold only until it next changes.
 */
#include "escape_frame/overlays.h"

#include <algorithm>

namespace nightlatch {

void Overlays::keepsSaved(std::initializer_list<std::reference_wrapper<bool>> flags) {
  saved_.insert(saved_.end(), flags);
}

void Overlays::open(Overlay overlay) {
  // Leaves one entry per clip when it is noted open twice, and lets tidy() drop dead clips before
  // holds() is called on the others below.
  closed(*overlay.shownBy);
  Owner::Token life = overlay.shownBy->token();
  // `panel` lies over the view, so a close-up of the view that opens while an item's close-up
  // shows, as one reopening in a resumed game does, lies beneath it.
  auto at = open_.end();
  if (overlay.kind == Overlay::Kind::CloseUp) {
    // With item close-up A open, a close-up of the view goes before A, while one inside A goes
    // after it, on top.
    at = std::ranges::find_if(open_, [&](const Entry& entry) {
      return entry.overlay.kind == Overlay::Kind::ItemCloseUp &&
             !entry.overlay.shownBy->holds(*overlay.shownBy);
    });
  }
  open_.insert(at, {std::move(overlay), std::move(life)});
  tidy();
}

void Overlays::closed(const Clip& shownBy) {
  std::erase_if(open_, [&](const Entry& entry) { return entry.overlay.shownBy == &shownBy; });
  tidy();
}

void Overlays::unsaved(const Clip& shownBy) {
  for (Entry& entry : open_) {
    // The entry stays open and keeps blocking, but no longer sets a flag.
    if (entry.overlay.shownBy == &shownBy) entry.overlay.savedAs.clear();
  }
  tidy();
}

bool Overlays::closeNewest(Overlay::Kind kind) {
  const Overlay* newest = top(kind);
  if (newest == nullptr) return false;
  const Action close = newest->close;  // which may change what is open
  close();
  return true;
}

void Overlays::forget(Overlay::Kind kind) {
  std::erase_if(open_, [&](const Entry& entry) { return entry.overlay.kind == kind; });
  tidy();
}

void Overlays::tidy() const {
  std::erase_if(open_, [](const Entry& entry) { return entry.life.expired(); });
  // All are cleared before the open entries set theirs, so a flag shared by two stays set until
  // both are closed. One not given to keepsSaved() is not cleared here.
  for (bool& flag : saved_) flag = false;
  for (const Entry& entry : open_) {
    for (bool& flag : entry.overlay.savedAs) flag = true;
  }
}

const Overlay* Overlays::top() const {
  tidy();
  return open_.empty() ? nullptr : &open_.back().overlay;
}

const Overlay* Overlays::top(Overlay::Kind kind) const {
  tidy();
  const auto newest = std::ranges::find(open_.rbegin(), open_.rend(), kind,
                                        [](const Entry& entry) { return entry.overlay.kind; });
  return newest == open_.rend() ? nullptr : &newest->overlay;
}

bool Overlays::blocks(bool Overlay::Blocks::*what) const {
  tidy();
  // Any entry counts, even one beneath the top.
  return std::ranges::any_of(open_, [&](const Entry& entry) { return entry.overlay.blocks.*what; });
}

const Overlay* Overlays::newestBlocking(bool Overlay::Blocks::*what) const {
  tidy();
  const auto newest = std::ranges::find_if(
      open_.rbegin(), open_.rend(), [&](const Entry& entry) { return entry.overlay.blocks.*what; });
  return newest == open_.rend() ? nullptr : &newest->overlay;
}

const Overlay* Overlays::holding(const Clip& clip) const {
  tidy();
  const auto newest = std::ranges::find_if(open_.rbegin(), open_.rend(), [&](const Entry& entry) {
    return entry.overlay.shownBy->holds(clip);
  });
  return newest == open_.rend() ? nullptr : &newest->overlay;
}

bool Overlays::freeToOpenIn(const Clip& room) const {
  const Overlay* closeUp = top(Overlay::Kind::CloseUp);
  // A room inside the newest close-up may open one of its own; a room beneath it may not.
  return closeUp == nullptr || closeUp->shownBy->holds(room);
}

}  // namespace nightlatch
