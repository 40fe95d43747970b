/*
 * Turns a folder's baked index into linked symbols, pictures and sound paths, and keeps one loaded
 * library for each name. The index is unzipped and parsed whole, then its symbols are read in
 * order, each pointing only at ones read before it. Failures on the way come out as ArtError with
 * the path of the index. Loading happens either on first request or ahead of it on another thread,
 * whose result the first request then collects.
 */
#include "platform/display/library.h"

#include <zlib.h>

#include <array>

#include "platform/display/baked_format.h"

namespace nightlatch {
namespace {

using Json = nlohmann::json;

/// The baker leaves out whatever has its default value.
template <typename Value>
void read(const Json& json, const char* key, Value& value) {
  // A missing key leaves the value as the caller initialised it, so the defaults in the structs
  // are part of the format.
  if (const auto found = json.find(key); found != json.end()) found->get_to(value);
}

template <typename Value>
void read(const Json& json, const char* key, std::optional<Value>& value) {
  if (const auto found = json.find(key); found != json.end()) value = found->get<Value>();
}

/// Sets the cells from `first` up to `end` of one row, whole bytes at a time where it can.
void setCells(std::uint8_t* row, int first, int end) {
  // Each pass fills the rest of one byte. Cells 3 up to 10 take two: five bits from bit 3 of byte
  // 0, then two bits from bit 0 of byte 1.
  while (first < end) {
    const int count = std::min(8 - first % 8, end - first);
    row[first / 8] |= ((1 << count) - 1) << (first % 8);
    first += count;
  }
}

// Runs alternate between clear and set cells, clear first, and flow over row ends. With width 4,
// runs 3 and 3 set the last cell of row 0 and the first two of row 1. A mask that starts with set
// cells needs a leading run of 0. Cells after the last run stay clear.
BitMask readMask(const Json& json) {
  BitMask mask{json.at("width"), json.at("height"), {}};
  if (mask.width <= 0 || mask.height <= 0) throw ArtError("a mask has no cells");
  // The same row padding as in BitMask::at, which must change together with this.
  const std::size_t stride = (mask.width + 7) / 8;
  mask.bits.resize(stride * mask.height);
  int x = 0;
  int y = 0;
  bool set = false;
  for (int run : json.at("runs")) {
    while (run > 0) {
      // Checked before each write, since row `height` would lie past the end of the bits.
      if (y == mask.height) throw ArtError("a mask has too many cells");
      const int count = std::min(run, mask.width - x);
      if (set) setCells(&mask.bits[y * stride], x, x + count);
      run -= count;
      x = (x + count) % mask.width;
      if (x == 0) ++y;
    }
    set = !set;
  }
  return mask;
}

Picture readPicture(const Json& json, const std::filesystem::path& folder) {
  Picture picture;
  if (json.contains("file")) picture.file = folder / json["file"].get<std::string>();
  read(json, "bounds", picture.bounds);
  read(json, "solidBounds", picture.solidBounds);
  read(json, "opaque", picture.opaque);
  if (json.contains("mask")) picture.mask = readMask(json["mask"]);
  return picture;
}

// The symbol is an index into those already read, and `at` throws for any other. So no symbol can
// contain itself, at any depth, and walks down the placements come to an end.
Placement readPlacement(const Json& json, const std::deque<Symbol>& earlier) {
  Placement placement;
  placement.symbol = &earlier.at(json.at("symbol"));
  read(json, "name", placement.name);
  read(json, "spans", placement.spans);
  read(json, "poses", placement.poses);
  read(json, "firstPoseFrame", placement.firstPoseFrame);
  read(json, "passThrough", placement.passThrough);
  read(json, "hidden", placement.hidden);
  // Only an explicit empty list gets here, as a missing key keeps the one default pose.
  // Placement::poseOn clamps to the last pose and so needs at least one.
  if (placement.poses.empty()) throw ArtError("a placement has no pose");
  return placement;
}

Symbol readSymbol(const Json& json, const std::deque<Symbol>& earlier,
                  const std::filesystem::path& folder) {
  Symbol symbol;
  read(json, "name", symbol.name);
  read(json, "frameCount", symbol.frameCount);
  read(json, "framesPerSecond", symbol.framesPerSecond);
  read(json, "playback", symbol.playback);
  read(json, "labels", symbol.labels);
  read(json, "mask", symbol.mask);
  read(json, "text", symbol.text);
  if (json.contains("picture")) symbol.picture = readPicture(json["picture"], folder);
  if (json.contains("placements")) {
    for (const Json& placement : json["placements"]) {
      symbol.placements.push_back(readPlacement(placement, earlier));
    }
  }
  return symbol;
}

Json readIndex(const std::filesystem::path& path) {
  const std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen(path.c_str(), "rb"), gzclose);
  if (!file) throw ArtError("cannot open it");
  std::string text;
  std::array<char, 1 << 14> block;
  // gzread gives 0 at the end and a negative count on an error. Both end the loop, and the parser
  // judges what was read.
  for (int count; (count = gzread(file.get(), block.data(), block.size())) > 0;) {
    text.append(block.data(), count);
  }
  return Json::parse(text);  // which refuses a text that was cut short
}

}  // namespace

Library::Library(const std::filesystem::path& folder) : name_(folder.filename().string()) {
  try {
    const Json index = readIndex(folder / kLibraryIndex);
    for (const Json& symbol : index.at("symbols")) {
      // Placements keep plain pointers into this deque. Appending to a deque never moves its
      // elements, as a vector might.
      symbols_.push_back(readSymbol(symbol, symbols_, folder));
    }
    for (const auto& [name, position] : index.at("exports").items()) {
      exported_[name] = &symbols_.at(position);
    }
    for (const auto& [name, file] : index.at("sounds").items()) {
      sounds_[name] = folder / file.get<std::string>();
    }
  } catch (const std::exception& error) {
    throw ArtError((folder / kLibraryIndex).string() + ": " + error.what());
  }
}

const Symbol& Library::symbol(std::string_view name) const {
  const auto found = exported_.find(name);
  if (found == exported_.end()) throw ArtError(name_ + " exports no symbol " + std::string(name));
  return *found->second;
}

const std::filesystem::path& Library::sound(std::string_view linkageName) const {
  const auto found = sounds_.find(linkageName);
  if (found == sounds_.end()) throw ArtError(name_ + " has no sound " + std::string(linkageName));
  return found->second;
}

const Library& Assets::library(const std::string& name) {
  // Makes an empty slot for a new name. If loading throws, the slot stays empty and the next call
  // tries again.
  auto& library = libraries_[name];
  if (library) return *library;
  if (const auto loading = loading_.find(name); loading != loading_.end()) {
    // Taken out of the map before `get`, which waits for the thread and rethrows its error. A
    // failure thus leaves no spent future behind, and a later call loads the library directly.
    std::future<std::unique_ptr<Library>> loaded = std::move(loading->second);
    loading_.erase(loading);
    library = loaded.get();
  } else {
    library = std::make_unique<Library>(folder_ / name);
  }
  return *library;
}

void Assets::preload(const std::string& name) {
  if (libraries_.contains(name) || loading_.contains(name)) return;
  // The thread gets its own copy of the path and touches no member, so the maps need no lock.
  loading_.emplace(name, std::async(std::launch::async, [folder = folder_ / name] {
                     return std::make_unique<Library>(folder);
                   }));
}

}  // namespace nightlatch
