/*
 * Turns each scene that a runner reports into a JPEG and a small thumbnail, and can lay the
 * thumbnails out on one sheet. The hooks drive it: a step's beginning opens a page, and the scenes
 * after it are named and listed there, then drawn by the album's own renderer from the player's
 * live stage. A scene thus needs a page opened before it, and must be handled while the stage
 * still shows it.
 */
#include "playtest/album.h"

#include <regex>

#include "platform/display/baked_format.h"
#include "platform/sdl/font.h"
#include "platform/sdl/paint.h"

namespace nightlatch::playtest {
namespace {

constexpr int kColumns = 5;
constexpr int kGap = 6;
constexpr int kLabelHeight = 22;

std::string kindName(Scene::Kind kind) {
  if (kind == Scene::Kind::Clue) return "-clue";
  return kind == Scene::Kind::UntouchedLock ? "-lock-untouched" : "";
}

/// Shares nothing, and must not outlive `image`.
std::shared_ptr<const Image> borrowed(const Image& image) {
  return {std::shared_ptr<void>(), &image};
}

void paste(Image& sheet, const Image& image, Point corner) {
  paint(sheet, {borrowed(image), {.tx = corner.x, .ty = corner.y}}, sheet.area());
}

}  // namespace

Album::Album(Player& player, std::filesystem::path folder, Size size)
    : player_(player),
      folder_(std::move(folder)),
      size_(size),
      renderer_(player.session().platform().assets.folder()) {
  renderer_.resize(kScreenWidth, kScreenHeight);
  std::filesystem::create_directories(folder_);
  // The contact sheet's name does not match, so an earlier one stays until it is written over.
  const std::regex photoName(R"(\d{3}[a-z]-.*\.jpg)");
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    if (std::regex_match(entry.path().filename().string(), photoName)) remove(entry.path());
  }
}

Runner::Hooks Album::hooks() {
  // Both capture this album, so it has to stay in place for as long as they may be called.
  return {.beginning = [this](const Step& step) { pages_.push_back({step.sentence}); },
          .scene = [this](const Scene& scene) { add(scene); }};
}

void Album::add(const Scene& scene) {
  std::vector<Photo>& photos = pages_.back().photos;
  std::string file = std::to_string(pages_.size());
  // Padded to three digits, so that names sort in walkthrough order: the second photo of page 7
  // starts with 007b.
  file.insert(0, 3 - file.size(), '0');
  file += static_cast<char>('a' + photos.size());
  file += "-" + std::string(player_.game().label()) + kindName(scene.kind) + ".jpg";
  photos.push_back({file, scene});
  keep(file);
}

void Album::keep(const std::string& file) {
  renderer_.draw(player_.session().stage());
  // Needed at full size too, since the thumbnail is this half halved again.
  const Image half = halved(borrowed(renderer_.frame()));
  (size_ == Size::Full ? renderer_.frame() : half).save(folder_ / file);
  thumbnails_.emplace_back(file, halved(borrowed(half)));
}

void Album::writeContactSheet() {
  if (thumbnails_.empty()) return;
  const int width = thumbnails_.front().second.width() + kGap;
  const int height = thumbnails_.front().second.height() + kLabelHeight + kGap;
  // Rounds up, so that a part-filled row counts: 11 thumbnails take (11 + 4) / 5 = 3 rows.
  const int rows = (static_cast<int>(thumbnails_.size()) + kColumns - 1) / kColumns;
  Image sheet(kColumns * width + kGap, rows * height + kGap, 0x151222);
  Font font(player_.session().platform().assets.folder() / kFontFiles[0]);
  for (int index = 0; const auto& [file, thumbnail] : thumbnails_) {
    const int row = index / kColumns;
    const Point corner{1.0 * kGap + index % kColumns * width, 1.0 * kGap + row * height};
    paste(sheet, thumbnail, corner);
    paste(sheet, font.set(file, {.size = 14, .colour = 0xF6E9CB}),
          corner + Point{0, thumbnail.height() + 2.0});
    ++index;
  }
  sheet.save(folder_ / "contact-sheet.jpg");
}

}  // namespace nightlatch::playtest
