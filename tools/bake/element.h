#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nightlatch::bake {

struct SourceFile;

/// An SVG element with its repeats unrolled and its `style` spread into attributes.
struct Element {
  /// Empty for a run of characters.
  std::string tag;
  std::string characters;
  std::map<std::string, std::string, std::less<>> attributes;
  std::list<Element> children;
  const Element* parent = nullptr;
  const SourceFile* file = nullptr;
  int line = 0;
  /// Found while reading. They are reported only if the element is used.
  std::vector<std::string> flaws;

  bool has(std::string_view name) const { return attributes.contains(name); }

  /// Empty if there is no such attribute.
  std::string get(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
  }

  /// Painted only where something refers to it, if at all.
  bool isDefinition() const;
};

/// Paint that children take from their parent.
bool isInherited(std::string_view attribute);
/// Works on an element as a whole, in its own units: a filter, clip path, mask or blend mode.
bool isEffect(std::string_view attribute);
/// One of the notation's `data-` attributes.
bool isNotation(std::string_view attribute);

}  // namespace nightlatch::bake
