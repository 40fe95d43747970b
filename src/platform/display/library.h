#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"

namespace nightlatch {

/// Code asked for a child, label, frame, symbol or sound that the art does not have.
class ArtError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// 0xRRGGBB.
using Colour = std::uint32_t;

/// One bit a cell, row after row, each row padded to whole bytes, lowest bit first.
struct BitMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bits;

  bool at(int x, int y) const { return (bits[y * ((width + 7) / 8) + x / 8] >> (x % 8)) & 1; }
};

/// A baked picture, or an undrawn hit area. Only the device ever decodes the file.
struct Picture {
  /// Empty for a hit area.
  std::filesystem::path file;
  /// What the file's pixels, and the mask's cells, are stretched over.
  Rect bounds;
  /// The box around the mask's set cells: `bounds` without soft shadows and glows.
  Rect solidBounds;
  /// Every pixel is opaque, so that nothing under it needs drawing.
  bool opaque = false;
  /// Where it takes taps. Without cells: all over `solidBounds`.
  BitMask mask;

  bool drawn() const { return !file.empty(); }

  bool covers(Point p) const {
    if (solidBounds.empty() || !solidBounds.contains(p)) return false;
    if (mask.bits.empty()) return true;
    const int column = static_cast<int>((p.x - bounds.x) / bounds.width * mask.width);
    const int row = static_cast<int>((p.y - bounds.y) / bounds.height * mask.height);
    return mask.at(std::clamp(column, 0, mask.width - 1), std::clamp(row, 0, mask.height - 1));
  }
};

/// How a text field is set. The clip's origin lies on the baseline.
struct TextStyle {
  enum class Anchor { Start, Middle, End };
  /// DejaVu Serif Bold, whose digits read as digits; or bold Vollkorn, the face of the words.
  enum class Face { Figures, Words };

  std::string initialText;
  double size = 16;
  Anchor anchor = Anchor::Start;
  Colour colour = 0xFFFFFF;
  Colour outlineColour = 0;
  double outlineWidth = 0;
  Face face = Face::Figures;
};

/// Frames `first` to `last`, counted from 1.
struct FrameSpan {
  int first = 1;
  int last = 1;

  bool contains(int frame) const { return frame >= first && frame <= last; }
};

struct Symbol;

/// One child of a timeline. It is one and the same clip on all its frames.
struct Placement {
  const Symbol* symbol = nullptr;
  /// Empty where code has no business with it.
  std::string name;
  std::vector<FrameSpan> spans;
  /// The pose on each frame from `firstPoseFrame` on; the ends hold beyond. Never empty.
  std::vector<Pose> poses{Pose{}};
  int firstPoseFrame = 1;
  bool passThrough = false;
  bool hidden = false;

  bool standsOn(int frame) const {
    return std::ranges::any_of(spans, [frame](FrameSpan span) { return span.contains(frame); });
  }

  const Pose& poseOn(int frame) const {
    return poses[std::clamp(frame - firstPoseFrame, 0, static_cast<int>(poses.size()) - 1)];
  }
};

/// What a clip is made from: a timeline of placements, or a leaf holding one picture or text.
struct Symbol {
  /// What a clip does while no code drives it.
  enum class Playback { Rest, Loop, Once };

  struct Label {
    std::string name;
    int frame = 1;
  };

  /// Empty for the symbols that the baker makes of groups and pictures.
  std::string name;
  int frameCount = 1;
  double framesPerSecond = 30;
  Playback playback = Playback::Rest;
  /// In frame order.
  std::vector<Label> labels;
  /// Bottom first.
  std::vector<Placement> placements;
  std::optional<Rect> mask;
  std::optional<Picture> picture;
  std::optional<TextStyle> text;
};

/// The baked art and sound of one folder of assets. It never changes once loaded.
class Library {
 public:
  /// Reads what the baker wrote into `folder`. Throws ArtError if it cannot.
  explicit Library(const std::filesystem::path& folder);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  /// An exported symbol. Throws ArtError if there is none.
  const Symbol& symbol(std::string_view name) const;
  /// The file of a sound, by linkage name. Throws ArtError if there is none.
  const std::filesystem::path& sound(std::string_view linkageName) const;

 private:
  std::string name_;
  std::deque<Symbol> symbols_;
  std::map<std::string, const Symbol*, std::less<>> exported_;
  std::map<std::string, std::filesystem::path, std::less<>> sounds_;
};

/// Everything baked, under one folder. A library is loaded when first asked for, and kept.
class Assets {
 public:
  explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  /// "launcher", "Game1", ...
  const Library& library(const std::string& name);
  /// Starts to load a library on a thread of its own, for `library` to take over. A library that
  /// cannot be loaded throws there, as it would have without this.
  void preload(const std::string& name);
  /// Waits until every library that is loading has loaded.
  void finishLoading() {
    for (auto& [name, loading] : loading_) loading.wait();
  }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Library>> libraries_;
  std::map<std::string, std::future<std::unique_ptr<Library>>> loading_;
};

}  // namespace nightlatch
