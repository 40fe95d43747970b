/*
 * Flattens a clip tree into a list of pictures, texts and lines, bottom first, in one walk from
 * the root. `visit` works the clip's alpha, matrix and mask into an item passed by value, so
 * siblings do not affect each other, and `addContents` lists the clip's own things before its
 * children. Whatever hides all beneath it empties the list so far.
 */
#include "platform/display/draw_list.h"

namespace nightlatch {
namespace {

class Collector {
 public:
  explicit Collector(const Rect& viewport) : viewport_(viewport) {}

  std::vector<DrawItem> take() { return std::move(items_); }

  /// `item` carries what the clip inherits.
  void visit(const Clip& clip, DrawItem item) {
    item.alpha *= clip.pose().alpha;
    if (!clip.visible() || item.alpha <= 0) return;
    item.toStage = item.toStage * clip.pose().matrix();
    if (const std::optional<Rect>& mask = clip.symbol().mask) {
      // Masks only narrow: each is cut with the inherited one, or with the viewport if there is
      // none.
      item.mask = item.toStage.apply(*mask).intersection(item.mask.value_or(viewport_));
    }
    if (clip.coversStage() && coversViewport(item)) items_.clear();
    // The whole subtree is listed twice, first as halo and then as itself. Inside a halo pass a
    // glowing child starts no halo of its own.
    if (clip.glow() && !item.halo) {
      DrawItem halo = item;
      halo.halo = clip.glow();
      addContents(clip, halo);
    }
    addContents(clip, item);
  }

 private:
  void addContents(const Clip& clip, const DrawItem& item) {
    const Symbol& symbol = clip.symbol();
    if (symbol.picture && symbol.picture->drawn()) addPicture(*symbol.picture, item);
    if (!item.halo) {
      if (symbol.text && !clip.text().empty()) add(TextRun{&*symbol.text, clip.text()}, item);
      for (const Line& line : clip.lines()) add(line, item);
    }
    for (const auto& child : clip.children()) visit(*child, item);
  }

  void addPicture(const Picture& picture, const DrawItem& item) {
    const Rect shown =
        item.toStage.apply(picture.bounds).intersection(item.mask.value_or(viewport_));
    if (shown.empty()) return;
    // The box around a turned picture can fill the viewport while its corners leave gaps.
    const bool upright = item.toStage.b == 0 && item.toStage.c == 0;
    // In a viewport 800 wide, a width of 799.995 still counts as full.
    const bool fillsViewport =
        shown.width > viewport_.width - kRounding && shown.height > viewport_.height - kRounding;
    if (picture.opaque && item.alpha >= 1 && !item.halo && upright && fillsViewport) items_.clear();
    add(&picture, item);
  }

  void add(decltype(DrawItem::what) what, DrawItem item) {
    item.what = std::move(what);
    items_.push_back(std::move(item));
  }

  bool coversViewport(const DrawItem& item) const {
    const Matrix& m = item.toStage;
    const bool inPlace = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0;
    return inPlace && item.alpha >= 1 && !item.halo && !item.mask;
  }

  static constexpr double kRounding = 0.01;

  Rect viewport_;
  std::vector<DrawItem> items_;
};

}  // namespace

std::vector<DrawItem> drawList(const Clip& root, const Rect& viewport) {
  Collector collector(viewport);
  collector.visit(root, {});
  return collector.take();
}

}  // namespace nightlatch
