#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "bake/sights.h"
#include "bake/timeline.h"

namespace nightlatch::bake {

/// Lists timelines as the index of a library has them, each distinct symbol once.
class SymbolTable {
 public:
  /// Adds the timeline and all that it places, and returns its position. Each picture is cut to
  /// what `sights` says can be seen of it.
  int add(const Timeline& timeline, const Sights& sights);

  /// The pictures are left to be filled in.
  const nlohmann::json& symbols() const { return symbols_; }
  /// What each picture is to be baked from, by the position of its symbol.
  const std::map<int, Drawing>& drawings() const { return drawings_; }

 private:
  int add(const Timeline& timeline);
  int add(const Drawing& drawing);
  int add(const TextStyle& style);
  int add(const std::shared_ptr<const Timeline>& timeline);
  int intern(const std::string& identity, const nlohmann::json& symbol);

  nlohmann::json symbols_ = nlohmann::json::array();
  std::map<int, Drawing> drawings_;
  std::map<std::string, int> positions_;
  /// Under the sights that cut its pictures.
  std::map<std::pair<std::shared_ptr<const Timeline>, const Sights*>, int> visited_;
  const Sights* sights_ = nullptr;
};

}  // namespace nightlatch::bake
