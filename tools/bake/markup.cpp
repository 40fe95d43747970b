/*
 * Joins pieces of SVG text and carries along the definitions they use, keyed by id, so that
 * standalone can write each one once ahead of the text.
 */
#include "bake/markup.h"

namespace nightlatch::bake {

Markup& Markup::operator+=(const Markup& more) {
  // insert keeps an entry that is already there, so an id reached from both sides stays single.
  definitions.insert(more.definitions.begin(), more.definitions.end());
  return *this += more.text;
}

Markup& Markup::operator+=(std::string_view more) {
  text += more;
  return *this;
}

Markup Markup::within(const Markup& attributes) const {
  if (attributes.text.empty()) return *this;
  Markup group{"<g"};
  // Added as Markup rather than as text, so that definitions the attributes refer to come along.
  group += attributes;
  group += ">";
  group += *this;
  group += "</g>";
  return group;
}

std::string Markup::standalone() const {
  std::string all = "<defs>";
  for (const auto& [id, definition] : definitions) all += *definition;
  return all + "</defs>" + text;
}

std::string escaped(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (c == '&' || c == '<' || c == '>' || c == '"') {
      // to_string takes the character as an int, so '<' is written as its code, 60.
      result.append("&#").append(std::to_string(c)).append(";");
    } else {
      result += c;
    }
  }
  return result;
}

std::string attribute(std::string_view name, std::string_view value) {
  return std::string(" ").append(name).append("=\"").append(escaped(value)).append("\"");
}

}  // namespace nightlatch::bake
