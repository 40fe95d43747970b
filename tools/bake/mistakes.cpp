/*
 * Keeps messages in a set ordered by file, line and text, which drops repeats and lets lines()
 * list them without sorting.
 */
#include "bake/mistakes.h"

#include "bake/source_file.h"

namespace nightlatch::bake {

void Mistakes::add(const std::string& file, int line, const std::string& message) {
  all_.emplace(file, line, message);
}

void Mistakes::add(const Element& element, const std::string& message) {
  std::string shown = "<" + element.tag;
  // Adds whichever of these the element has, to tell it from others on its line.
  for (const std::string name : {"id", "data-name"}) {
    if (element.has(name)) shown += " " + name + "=\"" + element.get(name) + '"';
  }
  add(element.file->name, element.line, shown + ">: " + message);
}

void Mistakes::addFlawsOf(const Element& element) {
  // Reporting the same element again adds nothing, since equal entries merge.
  for (const std::string& flaw : element.flaws) add(element, flaw);
}

std::vector<std::string> Mistakes::lines() const {
  std::vector<std::string> lines;
  for (const auto& [file, line, message] : all_) {
    lines.push_back(file + ':' + std::to_string(line) + ": " + message);
  }
  return lines;
}

}  // namespace nightlatch::bake
