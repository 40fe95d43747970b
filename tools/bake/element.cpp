/*
 * Sorts tags and attribute names into the groups that need different treatment, by looking them up
 * in fixed lists.
 */
#include "bake/element.h"

#include <algorithm>

namespace nightlatch::bake {
namespace {

bool isAmong(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

// Symbols are included, so code that compiles them has to ask for the tag before it asks this.
bool Element::isDefinition() const {
  return isAmong(tag, {"defs", "symbol", "linearGradient", "radialGradient", "pattern", "filter",
                       "clipPath", "mask", "marker", "title", "desc", "metadata"});
}

bool isInherited(std::string_view attribute) {
  // The part before the first hyphen decides: `stroke-width` counts as `stroke`, and `fill` is
  // compared whole. `clip-rule` is named in full, since `clip` as a family would take in
  // `clip-path`, which is an effect.
  return isAmong(attribute.substr(0, attribute.find('-')),
                 {"fill", "stroke", "font", "text", "marker", "color", "letter", "word", "paint",
                  "shape", "visibility", "display"}) ||
         attribute == "clip-rule";
}

bool isEffect(std::string_view attribute) {
  return isAmong(attribute, {"filter", "clip-path", "mask", "mix-blend-mode"});
}

bool isNotation(std::string_view attribute) {
  return isAmong(attribute,
                 {"data-export", "data-frames", "data-labels", "data-rate", "data-play",
                  "data-mask", "data-density", "data-name", "data-on", "data-keys", "data-pivot",
                  "data-hit", "data-through", "data-hidden", "data-still", "data-text"});
}

}  // namespace nightlatch::bake
