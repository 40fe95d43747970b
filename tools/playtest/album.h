#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/renderer.h"
#include "playtest/runner.h"

namespace nightlatch::playtest {

/// Writes the scenes of a walkthrough into a folder, drawn as the app draws them.
class Album {
 public:
  struct Photo {
    /// Says what kind of scene it is, and nothing of the solution.
    std::string file;
    Scene scene;
  };

  struct Page {
    std::string sentence;
    std::vector<Photo> photos;
  };

  enum class Size { Full, Half };

  /// Removes the pictures that an earlier album left in the folder.
  Album(Player& player, std::filesystem::path folder, Size size);

  /// For the runner that is to fill it.
  Runner::Hooks hooks();
  const std::vector<Page>& pages() const { return pages_; }

  /// All pictures so far on one.
  void writeContactSheet();

 private:
  void add(const Scene& scene);
  void keep(const std::string& file);

  Player& player_;
  std::filesystem::path folder_;
  Size size_;
  Renderer renderer_;
  std::vector<Page> pages_;
  std::vector<std::pair<std::string, Image>> thumbnails_;
};

}  // namespace nightlatch::playtest
