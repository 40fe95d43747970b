#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bake/element.h"
#include "bake/values.h"

namespace nightlatch::bake {

/// Gathers what is wrong with the art, so that one run reports all of it, each thing once.
class Mistakes {
 public:
  void add(const std::string& file, int line, const std::string& message);
  void add(const Element& element, const std::string& message);
  void addFlawsOf(const Element& element);

  /// An attribute's value as `parse` reads it; `fallback` if it is absent, or bad and reported.
  template <typename Value, typename Parse>
  Value read(const Element& element, const std::string& attribute, Parse parse, Value fallback) {
    if (!element.has(attribute)) return fallback;
    try {
      return parse(element.get(attribute));
    } catch (const BadValue& error) {
      add(element, attribute + ": " + error.what());
      return fallback;
    }
  }

  bool empty() const { return all_.empty(); }
  /// "file:line: <element>: message", by file and line.
  std::vector<std::string> lines() const;

 private:
  std::set<std::tuple<std::string, int, std::string>> all_;
};

}  // namespace nightlatch::bake
