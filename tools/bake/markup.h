#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace nightlatch::bake {

/// A piece of plain SVG with every definition that it reaches, and no others.
struct Markup {
  std::string text;
  std::map<std::string, std::shared_ptr<const std::string>> definitions = {};

  Markup& operator+=(const Markup& more);
  Markup& operator+=(std::string_view more);

  /// Inside a group with these attributes, if there are any.
  Markup within(const Markup& attributes) const;
  /// The definitions, then the text: all that an `<svg>` needs to hold.
  std::string standalone() const;
};

std::string escaped(std::string_view text);
/// ` name="value"`
std::string attribute(std::string_view name, std::string_view value);

}  // namespace nightlatch::bake
