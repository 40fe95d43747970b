/*
 * Loads the SVG files of a package and of the kit beside it, and settles which element an id
 * refers to. A look-up tries the asking file, then the folder that file belongs to, then the other
 * folder, and stops at the first of these that has the id. The list of exports goes through the
 * same look-up to leave out what the package replaces.
 */
#include "bake/sources.h"

#include "bake/files.h"

namespace nightlatch::bake {
namespace {

constexpr const char* kKit = "kit";

using Candidates = std::vector<const Element*>;

void gather(const SourceFile& file, const std::string& id, Candidates& found) {
  const auto [first, last] = file.ids.equal_range(id);
  for (auto entry = first; entry != last; ++entry) found.push_back(entry->second);
}

std::string placeOf(const Element& element) {
  return element.file->name + ':' + std::to_string(element.line);
}

void load(Sources::Folder& folder, const std::filesystem::path& assets, const std::string& name) {
  for (const auto& path : filesIn(assets / name, ".svg")) {
    // Built in place, because a SourceFile cannot be copied, and in a list, which keeps its
    // address while others are added.
    folder.emplace_back(path.lexically_relative(assets).generic_string(), readFile(path));
  }
}

}  // namespace

std::vector<std::filesystem::path> Package::folders() const {
  if (name == kKit) return {assets / kKit};
  return {assets / name, assets / kKit};
}

Sources::Sources(const Package& package) {
  if (!std::filesystem::is_directory(package.assets / package.name)) {
    throw std::runtime_error("no folder " + (package.assets / package.name).string());
  }
  // When the kit itself is baked, own_ stays empty and the files are read once, as kit_.
  if (package.name != kKit) load(own_, package.assets, package.name);
  load(kit_, package.assets, kKit);
}

const Element& Sources::find(const std::string& id, const SourceFile* from) const {
  Candidates found;
  if (from) gather(*from, id, found);
  // Without a `from` this is false, and the package's own files go first. A file of the kit sees
  // the kit first, so a package that reuses an id does not change what the kit's files mean by it.
  const bool fromKit = std::ranges::any_of(kit_, [from](auto& file) { return &file == from; });
  for (const Folder* folder : {fromKit ? &kit_ : &own_, fromKit ? &own_ : &kit_}) {
    if (!found.empty()) break;
    for (const SourceFile& file : *folder) gather(file, id, found);
  }
  if (found.empty()) throw UnknownId("unknown id " + inQuotes(id));
  // Only matches from the same stage compete: two "door" in own_ are ambiguous, but one in own_
  // simply hides one in kit_.
  if (found.size() > 1) {
    throw BadValue("ambiguous id " + inQuotes(id) + ": " + placeOf(*found[0]) + " and " +
                   placeOf(*found[1]));
  }
  return *found.front();
}

std::vector<const Element*> Sources::exports(Mistakes& mistakes) const {
  const auto lookUp = [this](const std::string& id) { return &find(id); };
  std::vector<const Element*> symbols;
  for (const Folder* folder : {&own_, &kit_}) {
    for (const SourceFile& file : *folder) {
      for (const auto& [id, element] : file.ids) {
        if (element->tag != "symbol" || !element->has("data-export")) continue;
        // Looked up without a file, so for a kit symbol whose id the package also uses, this finds
        // the package's element and the symbol is left out.
        if (mistakes.read(*element, "id", lookUp, element) == element) symbols.push_back(element);
      }
    }
  }
  return symbols;
}

void Sources::reportUnreadable(Mistakes& mistakes) const {
  for (const Folder* folder : {&own_, &kit_}) {
    for (const SourceFile& file : *folder) {
      if (file.error) mistakes.add(file.name, file.error->line, file.error->message);
    }
  }
}

}  // namespace nightlatch::bake
