/*
 * Sets up a throwaway assets folder for a test, fills it with SVG files and runs either the checks
 * or the whole build over it, with output and cache kept in the same scratch folder.
 */
#pragma once

#include <gmock/gmock.h>

#include "bake/build.h"
#include "bake/compiler.h"
#include "bake/files.h"
#include "bake/scratch_folder.h"

namespace nightlatch::bake {

/// An assets folder of its own, holding the package "Game".
class Studio {
 public:
  void write(const std::string& name, const std::string& contents) {
    const auto path = package_.assets / name;
    std::filesystem::create_directories(path.parent_path());
    writeFile(path, contents);
  }

  /// The contents start on line 2.
  void draw(const std::string& name, const std::string& contents) {
    write(name, "<svg xmlns='http://www.w3.org/2000/svg'>\n" + contents + "</svg>");
  }

  // Reads the sources anew at each call, so files drawn since the last check count.
  std::vector<std::string> check() const {
    Mistakes mistakes;
    const Sources sources(package_);
    Compiler(sources, mistakes).checkEverything();
    return mistakes.lines();
  }

  BuildReport bake(Mistakes& mistakes) const {
    return build(package_, {.out = out(), .cache = folder_.path() / "cache", .jobs = 2}, mistakes);
  }

  // For bakes expected to succeed: a mistake fails the test, but the report is still returned.
  BuildReport bake() const {
    Mistakes mistakes;
    const BuildReport report = bake(mistakes);
    EXPECT_THAT(mistakes.lines(), testing::IsEmpty());
    return report;
  }

  const Package& package() const { return package_; }
  std::filesystem::path out() const { return folder_.path() / "out"; }

 private:
  // Declared before package_, whose initialiser takes its path; members are built in the order of
  // declaration.
  ScratchFolder folder_;
  Package package_{folder_.path() / "assets", "Game"};
};

}  // namespace nightlatch::bake
