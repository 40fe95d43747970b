#pragma once

#include <string>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// Opens with one plain tap, and stays open.
struct CoverClip {
  std::string area;
  bool& opened;
  Plays plays;
  Prelude prelude;
  /// Until these are set too, it is shut again whenever it is shown.
  Flags staysOpenOnce;
  /// A child of the open look that plays once after the tap, and not when it is shown open later.
  std::string flourish;

  void install(ViewObject& object) const;
};

/// Opens with one plain tap, and is shut again whenever it is shown.
struct LooseCover {
  std::string area;
  Plays plays;

  void install(ViewObject& object) const;
};

/// Plays on every tap, and comes back to where it rested.
struct Replay {
  std::string area;
  Plays plays;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch
