/*
 * Reduces one frame of a timeline to still markup and a list of named hit areas. `flatten` takes
 * the children in order and asks `stillOf` for their content, which for a nested timeline calls
 * `flatten` again. Every level wraps what it receives in its own pose, so transforms and opacities
 * build up from the inside out. The frame choices are passed down unchanged and apply by placement
 * name at any depth.
 */
#include "bake/flatten.h"

#include <cstdio>

#include "bake/files.h"
#include "bake/frames.h"
#include "bake/values.h"

namespace nightlatch::bake {
namespace {

int frameNamed(const Symbol& symbol, const std::string& name) {
  // Labels come first, so a label that looks like a number wins over the frame of that number.
  const auto label = std::ranges::find(symbol.labels, name, &Symbol::Label::name);
  if (label != symbol.labels.end()) return label->frame;
  const int frame = parseFrame(name);
  if (frame > symbol.frameCount) {
    throw BadValue("frame " + name + " is past the last frame, " +
                   std::to_string(symbol.frameCount));
  }
  return frame;
}

std::string hex(Colour colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06x", colour);
  return text;
}

Markup typeset(const TextStyle& style) {
  // Both arrays are indexed by the value of an enum, so their order has to follow its order.
  constexpr const char* kAnchors[] = {"start", "middle", "end"};
  constexpr const char* kFaces[] = {"DejaVu Serif", "Vollkorn"};
  return {R"(<text font-weight="bold" paint-order="stroke")" +
          attribute("font-family", kFaces[static_cast<int>(style.face)]) +
          attribute("stroke-linejoin", "round") + attribute("font-size", format(style.size)) +
          attribute("text-anchor", kAnchors[static_cast<int>(style.anchor)]) +
          attribute("fill", hex(style.colour)) + attribute("stroke", hex(style.outlineColour)) +
          attribute("stroke-width", format(style.outlineWidth)) + '>' + escaped(style.initialText) +
          "</text>"};
}

Markup maskAttribute(const Rect& mask) {
  const std::string shape =
      "<rect" + attribute("x", format(mask.x)) + attribute("y", format(mask.y)) +
      attribute("width", format(mask.width)) + attribute("height", format(mask.height)) + "/>";
  // The id comes from the shape, so equal masks share one id and definition when their markup is
  // joined, and different ones do not collide.
  const std::string id = "mask" + digest(shape);
  const std::string definition = "<clipPath" + attribute("id", id) + '>' + shape + "</clipPath>";
  return {attribute("clip-path", "url(#" + id + ')'),
          {{id, std::make_shared<std::string>(definition)}}};
}

Markup poseAttributes(const Pose& pose) {
  Markup attributes;
  if (pose.matrix() != Matrix{}) attributes += attribute("transform", format(pose.matrix()));
  if (pose.alpha < 1) attributes += attribute("opacity", format(pose.alpha));
  return attributes;
}

Still stillOf(const Drawing& drawing) {
  // Left unnamed here; `flatten` fills in the name of the nearest placement around it that has
  // one.
  if (drawing.hitArea) return {{}, {{"", drawing.markup}}};
  // Once baked, a blend mode cannot reach the pictures under its own.
  const bool blends = drawing.markup.standalone().find("mix-blend-mode") != std::string::npos;
  return {drawing.markup.within({blends ? attribute("style", "isolation:isolate") : ""}), {}};
}

Still stillOf(const Child& child, const FrameChoices& choices) {
  if (const auto* drawing = std::get_if<Drawing>(&child.content)) return stillOf(*drawing);
  if (const auto* style = std::get_if<TextStyle>(&child.content)) return {typeset(*style), {}};
  const Timeline& nested = *std::get<std::shared_ptr<const Timeline>>(child.content);
  if (const auto choice = choices.find(child.placement.name); choice != choices.end()) {
    return flatten(nested, choice->second, choices);
  }
  const bool playsOnce = nested.symbol.playback == Symbol::Playback::Once;
  // Without a choice, a clip that plays once is shown as it ends, on frame 12 of 12, and others on
  // frame 1.
  return flatten(nested, std::to_string(playsOnce ? nested.symbol.frameCount : 1), choices);
}

}  // namespace

Still flatten(const Timeline& timeline, const std::string& frame, const FrameChoices& choices) {
  const int shown = frameNamed(timeline.symbol, frame);
  Still still;
  for (const Child& child : timeline.children) {
    const Placement& placement = child.placement;
    if (!placement.standsOn(shown)) continue;
    // Choosing a frame for a hidden clip also brings it into the picture.
    if (placement.hidden && !choices.contains(placement.name)) continue;
    const Pose& pose = placement.poseOn(shown);
    // A matrix without an inverse has squashed the child to a line or point, with nothing left to
    // paint or hit.
    if (!pose.matrix().inverse()) continue;
    const Still part = stillOf(child, choices);
    // At alpha 0 just the paint is dropped; the hit areas below still count, so an invisible child
    // can be hit.
    if (pose.alpha > 0) still.paint += part.paint.within(poseAttributes(pose));
    if (placement.passThrough) continue;
    for (const auto& [name, shape] : part.hitAreas) {
      still.hitAreas.push_back(
          {name.empty() ? placement.name : name, shape.within(poseAttributes(pose))});
    }
  }
  // Applied after all poses, in the timeline's own units. It clips the paint and leaves hit areas
  // whole.
  if (timeline.symbol.mask) still.paint = still.paint.within(maskAttribute(*timeline.symbol.mask));
  return still;
}

}  // namespace nightlatch::bake
