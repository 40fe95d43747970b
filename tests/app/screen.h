#pragma once

#include <filesystem>
#include <memory>

#include "app/process.h"
#include "platform/sdl/image.h"

namespace nightlatch {

/// An X server of the test's own, exactly as large as the app's window.
class Screen {
 public:
  /// Keeps its files in `folder`.
  explicit Screen(std::filesystem::path folder);

  /// Starts a program on this screen. Its first words may be settings: NAME=value.
  std::unique_ptr<Process> start(std::vector<std::string> command) const;
  void tap(Point pixel) const;
  Image shot() const;

 private:
  std::filesystem::path folder_;
  std::optional<Process> server_;
  std::string display_;
};

/// The share of the pixels in `part` that are the same in both.
double likeness(const Image& one, const Image& other, const Rect& part);

}  // namespace nightlatch
