#pragma once

#include <functional>
#include <map>
#include <set>

#include "bake/markup.h"
#include "bake/sources.h"

namespace nightlatch::bake {

/// For each attribute, the element whose value counts.
using Paint = std::map<std::string, const Element*>;

/// The paint that an element hands down.
Paint paintOf(const Element& element);

/// Writes elements out as plain SVG, with ids that are unique across files.
class Painter {
 public:
  /// Paints a frame of a symbol. Throws BadValue if it has no such frame.
  using PaintStill = std::function<Markup(const Element& symbol, const std::string& frame)>;

  Painter(const Sources& sources, Mistakes& mistakes, PaintStill paintStill)
      : sources_(sources), mistakes_(mistakes), paintStill_(std::move(paintStill)) {}

  Markup paint(const Element& element);
  /// Without what a clip made of it takes over: its position, opacity and effects.
  Markup paintInPlace(const Element& element);
  Markup attributes(const Paint& paint);
  /// What a `<use>` refers to. Null after a mistake.
  const Element* target(const Element& use);

  /// For the parts of the kit that a package does not use: they may name ids that it lacks.
  void allowUnknownIds() { unknownIdsAllowed_ = true; }

 private:
  const Element* find(const Element& from, const std::string& id);
  Markup write(const Element& element, Paint paint, const std::string& id = {});
  Markup writeStill(const Element& use, Paint paint, const Element& symbol, const std::string& id);
  /// An attribute's value, with its references renamed and defined.
  Markup value(const Element& element, const std::string& name);
  /// The text is the id under which it is defined.
  Markup reference(const Element& from, const std::string& id);

  const Sources& sources_;
  Mistakes& mistakes_;
  PaintStill paintStill_;
  std::map<const Element*, Markup> references_;
  std::set<const Element*> beingDefined_;
  bool unknownIdsAllowed_ = false;
};

}  // namespace nightlatch::bake
