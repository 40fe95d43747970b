#pragma once

#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "bake/mistakes.h"
#include "bake/source_file.h"

namespace nightlatch::bake {

/// A folder of assets, to be baked together with the kit beside it.
struct Package {
  std::filesystem::path assets;
  std::string name;

  /// Its own folder, then the kit's.
  std::vector<std::filesystem::path> folders() const;
};

class UnknownId : public BadValue {
 public:
  using BadValue::BadValue;
};

/// The SVG files of a package and the kit, and what an id means in each of them.
class Sources {
 public:
  using Folder = std::list<SourceFile>;

  explicit Sources(const Package& package);

  /// What `id` means in the file `from`, or else to the package as a whole.
  /// Throws UnknownId, or BadValue if it is ambiguous.
  const Element& find(const std::string& id, const SourceFile* from = nullptr) const;

  const Folder& own() const { return own_; }
  const Folder& kit() const { return kit_; }
  /// The symbols marked `data-export`, but for those of the kit that the package replaces.
  std::vector<const Element*> exports(Mistakes& mistakes) const;
  void reportUnreadable(Mistakes& mistakes) const;

 private:
  Folder own_;
  Folder kit_;
};

}  // namespace nightlatch::bake
