#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/element.h"

namespace nightlatch::bake {

/// One SVG file, read. Its elements point at it, so it stays where it is.
struct SourceFile {
  struct XmlError {
    int line = 0;
    std::string message;
  };

  SourceFile(std::string fileName, const std::string& xml);
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  /// From the assets folder down: "Game1/hall.svg".
  std::string name;
  Element root;
  std::multimap<std::string, const Element*> ids;
  /// With one of these, the file holds nothing.
  std::optional<XmlError> error;
};

}  // namespace nightlatch::bake
