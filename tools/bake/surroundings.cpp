/*
 * Gathers what nested elements pass on to their contents, and wraps finished markup in it. Going
 * inward, inside returns a copy that has taken in one more element, and asTimeline starts afresh
 * with the present space as origin. Going outward, dress begins at the innermost space and works
 * back through the effects to the timeline's.
 */
#include "bake/surroundings.h"

namespace nightlatch::bake {
namespace {

Matrix placeOf(const Element& element, Mistakes& mistakes) {
  const Matrix transform = mistakes.read(element, "transform", parseTransform, Matrix{});
  if (element.tag != "use" && !element.has("data-text")) return transform;
  // The offset lies within the transform: scale(2) with x="10" ends up at 20.
  return transform * Matrix{.tx = mistakes.read(element, "x", parseNumber, 0.0),
                            .ty = mistakes.read(element, "y", parseNumber, 0.0)};
}

/// The transform that leads from one space into another.
std::string step(const Matrix& from, const Matrix& to) {
  // From a shift of 10 to a shift of 15 is a shift of 5. A matrix without an inverse counts as the
  // identity. Comparing the printed forms drops steps too small to show in them.
  const std::string transform = format(from.inverse().value_or(Matrix{}) * to);
  return transform == format(Matrix{}) ? "" : attribute("transform", transform);
}

}  // namespace

Surroundings Surroundings::inside(const Element& element, Mistakes& mistakes) const {
  mistakes.addFlawsOf(element);
  Surroundings inner = *this;
  inner.matrix = matrix * placeOf(element, mistakes);
  inner.density *= mistakes.read(element, "data-density", parsePositive, 1.0);
  inner.passThrough |= element.has("data-through");
  inner.hidden |= element.has("data-hidden");
  inner.hitArea |= element.has("data-hit");
  Effect effect{inner.matrix, {}};
  for (const auto& [name, value] : element.attributes) {
    // Going inward, the nearest element overwrites those further out. The element is stored, not
    // the value, so it has to outlive the Surroundings.
    if (isInherited(name)) inner.paint[name] = &element;
    if (isEffect(name)) effect.attributes[name] = &element;
  }
  if (!effect.attributes.empty()) inner.effects.push_back(effect);
  return inner;
}

Surroundings Surroundings::asTimeline() const {
  Surroundings start;
  start.density = density;
  start.hitArea = hitArea;
  start.paint = paint;
  const Matrix back = matrix.inverse().value_or(Matrix{});
  // Effects are measured anew from the new origin: with the matrix at 30, an effect at 10 moves to
  // -20.
  for (const Effect& effect : effects) {
    start.effects.push_back({back * effect.space, effect.attributes});
  }
  return start;
}

Markup Surroundings::dress(const Markup& content, const SourceFile& file, Painter& painter) const {
  const auto spaceAround = [this](std::size_t depth) {
    return depth == 0 ? Matrix{} : effects[depth - 1].space;
  };
  Markup dressed = content.within({step(spaceAround(effects.size()), matrix)});
  // Innermost first. With two effects, the content is already placed relative to effect 1, which
  // is placed here relative to effect 0, and that one relative to the timeline.
  for (std::size_t depth = effects.size(); depth-- > 0;) {
    Markup attributes = painter.attributes(effects[depth].attributes);
    dressed = dressed.within(attributes += step(spaceAround(depth), effects[depth].space));
  }
  Paint inherited = paint;
  // A merge keeps the entries already there, so the root's paint fills in only what the groups
  // leave open.
  inherited.merge(paintOf(file.root));
  Markup attributes = painter.attributes(inherited);
  if (alpha < 1) attributes += attribute("opacity", format(alpha));
  return dressed.within(attributes);
}

}  // namespace nightlatch::bake
