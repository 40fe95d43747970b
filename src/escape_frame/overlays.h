#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/clip.h"

namespace nightlatch {

/// Something that lies open over the view shown, and takes the player's attention until closed.
struct Overlay {
  enum class Kind {
    /// One of the close-ups that open inside a view or inside another close-up.
    CloseUp,
    /// A frame of `panel` that shows a held item large.
    ItemCloseUp,
    /// A frame of the game's timeline that does so, and leads back where it was opened.
    ItemWindow,
    /// The book of clue pages.
    ClueBook,
  };

  /// What does not work while it is open.
  struct Blocks {
    /// The arrows and the view back button, which are hidden; `Down_btn` closes it instead.
    bool moves = false;
    /// The view back button only.
    bool backButton = false;
    bool book = false;
    bool itemCloseUps = false;
    /// Drops onto the view beneath it.
    bool drops = false;
  };

  Kind kind;
  /// The clip that shows it. It is closed with that clip, whatever else happens.
  const Clip* shownBy;
  /// The button that closes it, named from the game down.
  std::string closer;
  Blocks blocks;
  /// Flags of the state record that are set for as long as it is open, and say so in a save.
  std::vector<std::reference_wrapper<bool>> savedAs;
  /// Closes it, as its button would.
  Action close;
  /// Closes it once its task is done, leaving what it shows as it stands.
  Action finished;
};

/// The one record of what lies open over the view, newest on top. Whatever opens something says so
/// here, and whatever asks whether it may act asks here.
class Overlays {
 public:
  /// The flags that say in a save what is open. They are kept as the record stands.
  void keepsSaved(std::initializer_list<std::reference_wrapper<bool>> flags);

  /// Replaces one shown by the same clip.
  void open(Overlay overlay);
  /// What `shownBy` showed is closed.
  void closed(const Clip& shownBy);
  /// It stays open until it is closed, but a save no longer says so.
  void unsaved(const Clip& shownBy);
  /// Closes the newest of a kind, as its button would. Whether one was open.
  bool closeNewest(Overlay::Kind kind);
  /// Forgets those of a kind, as when a view is left.
  void forget(Overlay::Kind kind);

  /// The newest, of a kind if one is given. None if nothing is open.
  const Overlay* top() const;
  const Overlay* top(Overlay::Kind kind) const;
  bool isOpen(Overlay::Kind kind) const { return top(kind) != nullptr; }
  bool anyOpen() const { return top() != nullptr; }
  /// Whether something open keeps this from working.
  bool blocks(bool Overlay::Blocks::*what) const;
  /// The newest of those that keep this from working.
  const Overlay* newestBlocking(bool Overlay::Blocks::*what) const;
  /// The newest of the open ones whose clip holds `clip`.
  const Overlay* holding(const Clip& clip) const;
  /// Whether a close-up inside `room` may open: no close-up is open, or the newest holds `room`.
  bool freeToOpenIn(const Clip& room) const;

 private:
  struct Entry {
    Overlay overlay;
    Owner::Token life;
  };

  /// Drops those whose clip has gone, and sets the saved flags as what is left says.
  void tidy() const;

  mutable std::vector<Entry> open_;
  std::vector<std::reference_wrapper<bool>> saved_;
};

}  // namespace nightlatch
