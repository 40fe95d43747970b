/*
 * Bakes a picture or sound only when the cache lacks it. The name is a digest of an edition string
 * and the text that goes into the result, so a changed source or edition misses the old file by
 * itself. The count goes up only on a real bake.
 */
#include "bake/oven.h"

#include "bake/files.h"
#include "bake/picture.h"
#include "bake/sound.h"

namespace nightlatch::bake {
namespace {

// Count these up with any change to the code that alters what comes out of the same source.
constexpr const char* kPictureEdition = "picture 3 ";
constexpr const char* kSoundEdition = "sound 2 ";

}  // namespace

Oven::Oven(std::filesystem::path cache) : cache_(std::move(cache)) {
  std::filesystem::create_directories(cache_);
}

nlohmann::json Oven::picture(const Drawing& drawing) {
  const std::string name = digest(kPictureEdition + recipeOf(drawing));
  const auto entry = cache_ / (name + ".json");
  if (std::filesystem::exists(entry)) {
    // A damaged entry parses to a discarded value instead of throwing, and is baked anew.
    const auto known = nlohmann::json::parse(readFile(entry), nullptr, /*allow_exceptions=*/false);
    if (known.is_object() && std::filesystem::exists(cache_ / known.value("file", "")))
      return known;
  }
  BakedPicture baked = bakePicture(drawing);
  if (!baked.file.empty()) {
    // The image is written before the entry that names it, so whoever finds the entry finds the
    // image too.
    baked.description["file"] = name + ".webp";
    writeFile(cache_ / (name + ".webp"), baked.file);
  }
  writeFile(entry, baked.description.dump());
  ++baked_;
  return baked.description;
}

std::string Oven::sound(const Score& score) {
  const std::string file = digest(kSoundEdition + score.text) + ".ogg";
  if (!std::filesystem::exists(cache_ / file)) {
    writeFile(cache_ / file, bakeSound(score));
    ++baked_;
  }
  return file;
}

}  // namespace nightlatch::bake
