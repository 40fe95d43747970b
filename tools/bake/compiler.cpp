/*
 * Turns an element tree into timelines. `add` decides for an element whether it is painted into a
 * drawing or needs a placement of its own; `addContent` and `addChildren` descend into it, and
 * `addClip` starts a nested timeline through `symbolTimeline` or `ownTimeline`. What surrounds an
 * element travels down in `Surroundings`, while finished pieces collect in a `TimelineDraft`. The
 * calls share `symbols_` and `plain_` as memory of earlier answers, and `open_` as the set of what
 * is being compiled right now, by which a symbol or drawing that contains itself becomes a mistake
 * instead of an endless recursion.
 */
#include "bake/compiler.h"

#include "bake/flatten.h"
#include "bake/keyframes.h"
#include "bake/text_field.h"

namespace nightlatch::bake {
namespace {

constexpr const char* kTimelineAttributes[] = {"data-frames", "data-labels", "data-rate",
                                               "data-play", "data-mask"};
constexpr const char* kClipAttributes[] = {"data-name", "data-keys", "data-text"};
constexpr const char* kPlacementAttributes[] = {"data-on", "data-hit", "data-through",
                                                "data-hidden"};

/// The first of `names` that the element has, or null.
const char* firstOf(const Element& element, const auto& names) {
  const auto found = std::ranges::find_if(names, [&](auto name) { return element.has(name); });
  return found == std::end(names) ? nullptr : *found;
}

double opacityOf(const Element& element, Mistakes& mistakes) {
  return mistakes.read(element, "opacity", parseNumber, 1.0);
}

Motion motionOf(const Element& element, const Surroundings& around, const Surroundings& inside,
                Mistakes& mistakes) {
  // A skewed matrix yields no pose. The mistake is noted and an identity-like default stands in,
  // so that the rest of the clip is still read for its mistakes.
  const auto rest = poseOf(inside.matrix);
  if (!rest) mistakes.add(element, "a clip cannot be skewed");
  const double opacity = opacityOf(element, mistakes);
  const auto parse = [opacity](const std::string& text) { return parseKeys(text, opacity); };
  const std::vector<Key> resting{{.change = {.alpha = opacity}}};
  Motion motion{.rest = rest.value_or(Pose{}),
                .parent = around.matrix,
                .pivot = mistakes.read(element, "data-pivot", parsePoint, Point{}),
                .keys = mistakes.read(element, "data-keys", parse, resting)};
  // The clip's own opacity lives in its keys, so the rest pose carries just the alpha from around
  // it. With opacity 0.5 inside an alpha of 0.8 and no `data-keys`, rest holds 0.8 and the lone
  // key 0.5.
  motion.rest.alpha = around.alpha;
  return motion;
}

}  // namespace

// The painter gets a way back into the compiler, for the paint of a symbol at a given frame. The
// callback holds `this`, so the object must stay where it is, and it uses maps that are
// constructed after `painter_`, so it must not run during construction.
Compiler::Compiler(const Sources& sources, Mistakes& mistakes)
    : sources_(sources),
      mistakes_(mistakes),
      painter_(sources, mistakes, [this](const Element& symbol, const std::string& frame) {
        return flatten(*timeline(symbol), frame).paint;
      }) {}

std::shared_ptr<const Timeline> Compiler::timeline(const Element& element) {
  // Symbols branch off first because `isPlain` counts them as definitions, and `add` would paint
  // one instead of compiling it.
  if (element.tag == "symbol") return symbolTimeline(element, {});
  TimelineDraft draft(Element{}, mistakes_);
  add(element, {}, draft);
  return std::make_shared<Timeline>(std::move(draft).finish());
}

void Compiler::checkEverything() {
  sources_.reportUnreadable(mistakes_);
  for (const SourceFile& file : sources_.own()) check(file.root);
  // A top-level symbol that `check` has compiled above comes out of `symbols_` here, since both
  // start from empty surroundings.
  for (const Element* symbol : sources_.exports(mistakes_)) {
    if (!sources_.own().empty()) timeline(*symbol);
  }
  // Has to follow the package's own files and exports, so that the leniency applies to the kit
  // alone.
  painter_.allowUnknownIds();
  for (const SourceFile& file : sources_.kit()) check(file.root);
}

// The timelines and paint made here are dropped; they are made for the mistakes that turn up on
// the way.
void Compiler::check(const Element& element) {
  mistakes_.addFlawsOf(element);
  if (element.has("id") && element.file->ids.count(element.get("id")) > 1) {
    mistakes_.add(element, "this file defines the id twice");
  }
  if (element.tag == "svg" || element.tag == "defs") {
    for (const Element& child : element.children) check(child);
  } else if (element.isDefinition() && element.tag != "symbol") {
    painter_.paintInPlace(element);
  } else {
    timeline(element);
  }
}

const Element* Compiler::placedSymbol(const Element& element) {
  // With `data-still` the element does not count as placing a clip, and is left to the painter
  // unless another attribute makes it one.
  if (element.tag != "use" || element.has("data-still")) return nullptr;
  const Element* target = painter_.target(element);
  return target && target->tag == "symbol" ? target : nullptr;
}

bool Compiler::isClip(const Element& element) {
  return firstOf(element, kClipAttributes) || firstOf(element, kTimelineAttributes) ||
         placedSymbol(element);
}

bool Compiler::isPlain(const Element& element) {
  if (element.isDefinition()) return true;
  // Noted before it is known, so that a drawing that contains itself ends the search.
  const auto [entry, isNew] = plain_.emplace(&element, true);
  bool& plain = entry->second;
  if (!isNew) return plain;
  if (isClip(element) || firstOf(element, kPlacementAttributes) || element.has("data-density")) {
    plain = false;
  } else if (element.tag == "use") {
    const Element* target = painter_.target(element);
    // An unknown target counts as plain, which leaves the element to the painter.
    plain = !target || isPlain(*target);
  } else if (element.tag == "g") {
    plain = std::ranges::all_of(element.children, [this](auto& child) { return isPlain(child); });
  }
  return plain;
}

std::shared_ptr<const Timeline> Compiler::symbolTimeline(const Element& symbol,
                                                         Surroundings start) {
  if (symbol.has("viewBox")) mistakes_.add(symbol, "a symbol has no viewBox");
  for (const char* name :
       {firstOf(symbol, kClipAttributes), firstOf(symbol, kPlacementAttributes)}) {
    if (name && name != std::string_view("data-through") && name != std::string_view("data-hit")) {
      mistakes_.add(symbol, std::string(name) + " belongs on the <use> that places it");
    }
  }
  // Set before the key is made, so that places which differ in density alone share one timeline.
  start.density = 1;
  // The markup that the surroundings would put around a drawing serves as the key. The word inside
  // it keeps a symbol used as a hit area apart from the same symbol used as paint.
  const Markup look = start.dress({start.hitArea ? "hit" : ""}, *symbol.file, painter_);
  auto& known = symbols_[{&symbol, look.text}];
  // Null means that the entry is new or still being compiled; `open_` tells these two apart. The
  // reference stays valid while nested symbols add entries of their own.
  if (known) return known;
  if (!open_.insert(&symbol).second) {
    mistakes_.add(symbol, "contains itself");
    return std::make_shared<Timeline>();
  }
  start = start.inside(symbol, mistakes_);
  // Assigned, not multiplied: the alpha around a clip already reaches its rest pose in `motionOf`,
  // and would otherwise fade it twice.
  start.alpha = opacityOf(symbol, mistakes_);
  known = ownTimeline(symbol, start);
  open_.erase(&symbol);
  return known;
}

std::shared_ptr<const Timeline> Compiler::ownTimeline(const Element& owner,
                                                      const Surroundings& start) {
  TimelineDraft draft(owner, mistakes_);
  addContent(owner, start, draft);
  return std::make_shared<Timeline>(std::move(draft).finish());
}

void Compiler::add(const Element& element, const Surroundings& around, TimelineDraft& draft) {
  if (isPlain(element)) {
    draft.addDrawing(around.dress(painter_.paint(element), *element.file, painter_), around);
    return;
  }
  Surroundings inside = around.inside(element, mistakes_);
  const Spans spans = mistakes_.read(element, "data-on", parseSpans, Spans{{1, kOpenEnd}});
  const FrameSpan latest = spans.back();
  // An open end asks for no particular length, so such a span reaches as far as its first frame.
  // Frames 3 to 8 reach 8; 5 with an open end reaches 5.
  draft.reach(element, "data-on", latest.last == kOpenEnd ? latest.first : latest.last);
  // A group on frames 1 to 10 cuts a child on 5 to 20 down to 5 to 10.
  inside.spans = intersection(around.spans, spans);
  if (isClip(element)) {
    addClip(element, around, inside, draft);
  } else {
    // Without a placement to hold it, the opacity is multiplied into what the content inherits:
    // 0.5 inside 0.8 gives 0.4. A clip keeps its own in its keys instead.
    inside.alpha *= opacityOf(element, mistakes_);
    addContent(element, inside, draft);
  }
}

void Compiler::addContent(const Element& element, const Surroundings& inside,
                          TimelineDraft& draft) {
  if (element.tag == "g" || element.tag == "symbol") {
    addChildren(element, inside, draft);
    return;
  }
  const Element* drawing = element.tag == "use" ? painter_.target(element) : nullptr;
  if (!drawing || isPlain(*drawing)) {
    draft.addDrawing(inside.dress(painter_.paintInPlace(element), *element.file, painter_), inside);
  } else if (open_.insert(drawing).second) {
    // The target holds a clip or placement somewhere, so it is added piece by piece. It stays in
    // `open_` meanwhile, which catches a way back to it.
    add(*drawing, inside, draft);
    open_.erase(drawing);
  } else {
    mistakes_.add(*drawing, "contains itself");
  }
}

void Compiler::addChildren(const Element& group, const Surroundings& inside, TimelineDraft& draft) {
  // Plain neighbours are dressed together, so that the group's filter sees them as one.
  Markup run;
  // Called before a child that is not plain, to keep the painting order, and once more for the
  // tail. Two shapes, a clip and a shape become a drawing, the clip and a second drawing. An empty
  // run adds nothing.
  const auto endRun = [&] {
    if (!run.text.empty()) draft.addDrawing(inside.dress(run, *group.file, painter_), inside);
    run = {};
  };
  for (const Element& child : group.children) {
    if (isPlain(child)) {
      run += painter_.paint(child);
    } else {
      endRun();
      add(child, inside, draft);
    }
  }
  endRun();
}

void Compiler::addClip(const Element& element, const Surroundings& around,
                       const Surroundings& inside, TimelineDraft& draft) {
  Child child{placementIn(inside), {}};
  child.placement.name = element.get("data-name");
  const Motion motion = motionOf(element, around, inside, mistakes_);
  motion.applyTo(child.placement);
  // A key past the end must count towards the timeline's length just as `data-on` does. `back()`
  // relies on there being at least one key, as in the resting default.
  draft.reach(element, "data-keys", motion.keys.back().frame);

  Surroundings start = inside.asTimeline();
  // Text is asked for first, so it wins over a symbol that the same element places.
  if (element.has("data-text")) {
    child.content = readTextField(element, inside.paint, mistakes_);
    child.placement.passThrough = true;
  } else if (const Element* symbol = placedSymbol(element)) {
    if (const char* name = firstOf(element, kTimelineAttributes)) {
      mistakes_.add(element, std::string(name) + " belongs on the symbol, or on a <g> around this");
    }
    child.content = symbolTimeline(*symbol, start);
  } else {
    // Content that is shown enlarged needs more pixels. The larger axis decides, and mirroring
    // does not matter: scales of 2 and -3 multiply the density by 3. A scale of zero leaves it as
    // it was.
    const double scale = std::max(std::abs(motion.rest.scaleX), std::abs(motion.rest.scaleY));
    if (scale > 0) start.density *= scale;
    child.content = ownTimeline(element, start);
  }
  draft.addClip(element, std::move(child));
}

}  // namespace nightlatch::bake
