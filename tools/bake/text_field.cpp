/*
 * Builds a TextStyle from a text element and its paint, starting from the type's defaults and
 * replacing what the paint sets. Each property is read from the element that supplied it, which
 * need not be the text itself.
 */
#include "bake/text_field.h"

namespace nightlatch::bake {
namespace {

TextStyle::Anchor parseAnchor(const std::string& text) {
  if (text == "start") return TextStyle::Anchor::Start;
  if (text == "middle") return TextStyle::Anchor::Middle;
  if (text == "end") return TextStyle::Anchor::End;
  throw BadValue("expected 'start', 'middle' or 'end'");
}

TextStyle::Face parseFace(const std::string& text) {
  // The whole value must match, so a list such as "Vollkorn, serif" is refused.
  if (text == "DejaVu Serif") return TextStyle::Face::Figures;
  if (text == "Vollkorn") return TextStyle::Face::Words;
  throw BadValue("expected 'DejaVu Serif' or 'Vollkorn'");
}

}  // namespace

TextStyle readTextField(const Element& text, Paint paint, Mistakes& mistakes) {
  if (text.tag != "text" || !text.has("data-name")) {
    mistakes.add(text, "data-text needs a <text> with a data-name");
  }
  // Paint from nearer elements wins over the root's. The parameter is a copy, so the caller's
  // paint is not changed.
  paint.merge(paintOf(text.file->root));
  const auto read = [&](const std::string& name, auto parse, auto fallback) {
    return paint.contains(name) ? mistakes.read(*paint[name], name, parse, fallback) : fallback;
  };
  TextStyle style;
  for (const Element& run : text.children) style.initialText += run.characters;
  // Trimmed after joining, so that spaces between runs survive.
  style.initialText = trimmed(style.initialText);
  style.size = read("font-size", parsePositive, style.size);
  style.anchor = read("text-anchor", parseAnchor, style.anchor);
  style.colour = read("fill", parseColour, style.colour);
  style.face = read("font-family", parseFace, style.face);
  // "none" has to be caught here, since parseColour does not know it. Without a stroke both
  // outline fields keep their defaults; with one, the width falls back to 1.
  if (paint.contains("stroke") && paint["stroke"]->get("stroke") != "none") {
    style.outlineColour = read("stroke", parseColour, style.outlineColour);
    style.outlineWidth = read("stroke-width", parseNumber, 1.0);
  }
  return style;
}

}  // namespace nightlatch::bake
