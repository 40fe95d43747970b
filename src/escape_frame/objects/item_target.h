#pragma once

#include <string>

#include "escape_frame/objects/view_object.h"

namespace nightlatch {

/// A place where the selected item is used, by a tap. The wrong item, or none, does nothing.
struct ItemTarget {
  /// The child that is tapped; if empty, the object itself.
  std::string area;
  int takes;
  bool& used;
  Plays plays;
  /// Another item that serves as well.
  int orTakes = 0;
  Flags needs;
  /// A child that plays when the place is tapped in vain.
  std::string hint;
  Prelude prelude;
  /// At the use, before anything plays.
  Action then;

  void install(ViewObject& object) const;
};

}  // namespace nightlatch
