#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "bake/markup.h"
#include "platform/display/library.h"

namespace nightlatch::bake {

/// What becomes one picture, in the units of its timeline.
struct Drawing {
  Markup markup;
  double density = 1;
  bool hitArea = false;
  /// All of it that can ever come into sight, where it never moves; none where it may.
  std::optional<Rect> sight;
};

struct Timeline;

struct Child {
  /// All but its symbol.
  Placement placement;
  std::variant<Drawing, TextStyle, std::shared_ptr<const Timeline>> content;
};

/// A symbol as the notation describes it, with its pictures still in SVG.
struct Timeline {
  /// All but its placements.
  Symbol symbol;
  std::vector<Child> children;
};

}  // namespace nightlatch::bake
