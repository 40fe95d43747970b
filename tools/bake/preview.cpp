/*
 * Draws each subject into a cell of one sheet. The subjects are first flattened to markup one
 * after another, then rendered and pasted as parallel tasks. Within a cell, the background, the
 * art, the hit area outlines and the title are laid over each other in that order.
 */
#include "bake/preview.h"

#include "bake/compiler.h"
#include "platform/parallel.h"

namespace nightlatch::bake {
namespace {

constexpr int kGap = 4;

std::string box(const Rect& rect, const std::string& paint) {
  return "<rect" + attribute("x", format(rect.x)) + attribute("y", format(rect.y)) +
         attribute("width", format(rect.width)) + attribute("height", format(rect.height)) + paint +
         "/>";
}

std::string caption(Point at, const std::string& text, const std::string& colour) {
  return R"(<text font-family="DejaVu Sans" font-size="12" stroke="#000" stroke-width="3")" +
         attribute("paint-order", "stroke") + attribute("x", format(at.x + 3)) +
         attribute("y", format(at.y + 13)) + attribute("fill", colour) + '>' + escaped(text) +
         "</text>";
}

Still stillOf(const std::string& subject, const Sources& sources, Compiler& compiler,
              const FrameChoices& choices) {
  Still all;
  for (const std::string& layer : split(subject, "+")) {
    const auto colon = layer.find(':');
    const auto timeline = compiler.timeline(sources.find(layer.substr(0, colon)));
    // Later layers are painted over earlier ones: door:2+lamp puts frame 1 of lamp over frame 2 of
    // door.
    const Still still =
        flatten(*timeline, colon == std::string::npos ? "1" : layer.substr(colon + 1), choices);
    all.paint += still.paint;
    all.hitAreas.insert(all.hitAreas.end(), still.hitAreas.begin(), still.hitAreas.end());
  }
  return all;
}

Image render(const Still& still, const std::string& title, const PreviewOptions& options) {
  const Rect cell{0, 0, 1.0 * options.width, 1.0 * options.height};
  const double scale = options.zoom * cell.height / kStage.height;
  // Puts the focus in the middle of the cell: at scale 0.5 in a cell of 200 by 160, a focus of
  // (100, 80) gives the origin (50, 40), and 100 * 0.5 + 50 is the middle, 100.
  const Point origin = cell.centre() - options.focus * scale;
  const Matrix view{scale, 0, 0, scale, origin.x, origin.y};
  std::string svg = box(cell, attribute("fill", options.background));
  svg += still.paint.within({attribute("transform", format(view))}).standalone();
  if (options.outlineHitAreas) {
    for (const auto& [name, shape] : still.hitAreas) {
      // Mapped to pixels before it is drawn, so the outline and its caption keep their thickness
      // and size at any zoom.
      const Rect bounds = view.apply(measure(shape.standalone()));
      svg += box(bounds, R"( fill="#0ff" fill-opacity=".12" stroke="#0ff")");
      svg += caption({bounds.x, bounds.y}, name, "#0ff");
    }
  }
  return rasterise(svg + caption({}, title, "#fff"), {}, options.width, options.height);
}

}  // namespace

Image preview(const Sources& sources, const PreviewOptions& options, Mistakes& mistakes) {
  const int count = static_cast<int>(options.subjects.size());
  const int columns =
      options.columns > 0 ? options.columns : static_cast<int>(std::ceil(std::sqrt(count)));
  // Rounds up: 5 subjects make 3 columns and 2 rows.
  const int rows = (count + columns - 1) / columns;
  Image sheet(columns * (options.width + kGap) - kGap, rows * (options.height + kGap) - kGap);

  Compiler compiler(sources, mistakes);
  std::vector<std::function<void()>> tasks;
  for (int index = 0; index < count; ++index) {
    const std::string& subject = options.subjects[index];
    // The capture flattens here, on the calling thread, so the tasks never touch the compiler or
    // the mistakes. index is copied because the loop changes it. The tasks write to one sheet
    // without a lock, which works because their cells do not overlap.
    tasks.push_back([&, index, still = stillOf(subject, sources, compiler, options.choices)] {
      sheet.paste(render(still, count > 1 ? subject : "", options),
                  index % columns * (options.width + kGap),
                  index / columns * (options.height + kGap));
    });
  }
  runInParallel(tasks, options.jobs);
  return sheet;
}

}  // namespace nightlatch::bake
