/*
 * Flattens a tree of timelines into a JSON list of symbols, where a placement names its symbol by
 * position. Contents are added before the timeline that places them, so their positions are known
 * when its JSON is written. Everything ends in intern, which gives equal identities the same
 * position.
 */
#include "bake/symbol_table.h"

#include "bake/files.h"
#include "bake/picture.h"
#include "platform/display/baked_format.h"

namespace nightlatch::bake {
namespace {

using Json = nlohmann::json;

/// To far less than a pixel, which makes the index several times shorter.
Pose rounded(Pose pose) {
  for (double* value :
       {&pose.x, &pose.y, &pose.scaleX, &pose.scaleY, &pose.rotation, &pose.alpha}) {
    *value = std::round(*value * 1e4) / 1e4 + 0.0;
  }
  return pose;
}

Json describe(const Placement& placement) {
  Json poses = Json::array();
  for (const Pose& pose : placement.poses) poses.push_back(rounded(pose));
  return {{"name", placement.name},
          {"spans", placement.spans},
          {"poses", poses},
          {"firstPoseFrame", placement.firstPoseFrame},
          {"passThrough", placement.passThrough},
          {"hidden", placement.hidden}};
}

Json describe(const Symbol& symbol) {
  Json json{{"name", symbol.name},
            {"frameCount", symbol.frameCount},
            {"framesPerSecond", symbol.framesPerSecond},
            {"playback", symbol.playback},
            {"labels", symbol.labels}};
  if (symbol.mask) json["mask"] = *symbol.mask;
  return json;
}

template <typename Record>
Json withoutDefaults(const Record& record) {
  Json json = describe(record);
  const Json defaults = describe(Record{});
  // A key that equals the default is left out, so whoever reads the index must fill in the same
  // defaults.
  for (const auto& [key, value] : defaults.items()) {
    if (json[key] == value) json.erase(key);
  }
  return json;
}

}  // namespace

int SymbolTable::add(const Timeline& timeline, const Sights& sights) {
  // Held in a member for the length of this call, so that the overloads that call one another need
  // not pass it along.
  sights_ = &sights;
  const int position = add(timeline);
  sights_ = nullptr;
  return position;
}

int SymbolTable::add(const Timeline& timeline) {
  Json symbol = withoutDefaults(timeline.symbol);
  for (const Child& child : timeline.children) {
    Json placement = withoutDefaults(child.placement);
    // Picks the overload for a drawing, a text style or a shared timeline.
    placement["symbol"] = std::visit([this](auto& content) { return add(content); }, child.content);
    symbol["placements"].push_back(std::move(placement));
  }
  // The JSON text serves as identity. Objects keep their keys sorted, so equal symbols give equal
  // text.
  return intern(symbol.dump(), symbol);
}

int SymbolTable::add(const Drawing& drawing) {
  Drawing cut = drawing;
  if (sights_) cut.sight = sights_->of(drawing);
  // Taken after the cut, so one picture seen through different sights can get different positions,
  // while drawings with the same recipe share one. The empty object holds the place in the list.
  const int position = intern(digest(recipeOf(cut)), Json::object());
  drawings_.try_emplace(position, std::move(cut));
  return position;
}

int SymbolTable::add(const TextStyle& style) {
  const Json symbol{{"text", style}};
  return intern(symbol.dump(), symbol);
}

int SymbolTable::add(const std::shared_ptr<const Timeline>& timeline) {
  // The same timeline under other sights may need other pictures, hence the pair. Holding the
  // shared pointer also keeps the timeline alive, so its address cannot come to stand for another.
  const auto key = std::pair(timeline, sights_);
  if (!visited_.contains(key)) visited_.emplace(key, add(*timeline));
  return visited_.at(key);
}

int SymbolTable::intern(const std::string& identity, const Json& symbol) {
  // The size before the push is the index that a new symbol will have.
  const auto [entry, isNew] = positions_.try_emplace(identity, static_cast<int>(symbols_.size()));
  if (isNew) symbols_.push_back(symbol);
  return entry->second;
}

}  // namespace nightlatch::bake
