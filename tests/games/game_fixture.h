#pragma once

#include <gmock/gmock.h>

#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "playtest/game_test.h"

namespace nightlatch {

using Words = std::vector<std::string>;

inline Words words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

/// A player of game `Number` who can also see its save file and hear its sounds.
template <int Number>
class GameFixture : public playtest::GameTest<Number> {
 public:
  /// What a kill would leave of the running game: null if nothing.
  Json saved() {
    const auto& files = this->session().disk.files;
    const auto file = files.find(saveFile());
    return file == files.end() ? Json() : Json::parse(file->second);
  }

  /// The keys of a save that is made now, for `UnorderedElementsAreArray(words("..."))`.
  Words savedKeys() {
    this->background();
    const Json save = saved();
    this->foreground();
    Words keys;
    for (const auto& entry : save.items()) keys.push_back(entry.key());
    return keys;
  }

  /// Kills the app, and goes back into the game with `save` in place of what it left.
  playtest::Entry returnWith(const Json& save) {
    this->session().disk.files[saveFile()] = save.dump();
    return this->killAndReturn();
  }

  /// Whether the effects played since the last call are just these, by their linkage names.
  bool heard(const Words& linkageNames) {
    const Library& library = this->assets.library(this->game().design().library);
    return std::ranges::equal(std::exchange(this->session().device.effects, {}), linkageNames, {},
                              {}, [&](const std::string& name) { return library.sound(name); });
  }

  std::string saveFile() { return this->game().design().store + ".json"; }
};

}  // namespace nightlatch
