/*
 * Turns a tree of elements into SVG text and carries along the definitions that the text refers
 * to. A Paint holds elements, not values, so each value is looked up where it was set and its ids
 * are resolved in that element's file. Control runs from paint or paintInPlace through write and
 * back into paint for children, and through value and reference into write again for whatever an
 * id names. Mistakes are collected while the output goes on.
 */
#include "bake/painter.h"

#include "bake/files.h"

namespace nightlatch::bake {
namespace {

/// The renderer takes these from `style` only.
bool needsStyle(const std::string& name) {
  return name == "mix-blend-mode" || name == "isolation" || name == "font" || name == "marker";
}

// The id is left out because write puts in its own, if the element is to have one.
Paint plainAttributesOf(const Element& element) {
  Paint all;
  for (const auto& [name, value] : element.attributes) {
    if (name != "id" && name != "xmlns" && !name.starts_with("data-")) all[name] = &element;
  }
  return all;
}

/// A drawing keeps the defaults of its own file, unless the place where it is used says otherwise.
Paint defaultsFor(const Element& use, const Element& drawing) {
  if (drawing.file == use.file) return {};
  Paint defaults = paintOf(drawing.file->root);
  // The walk ends before the root. A fill on the use or on a group around it drops the drawing's
  // default fill, but one on the using file's root does not.
  for (const Element* around = &use; around->parent; around = around->parent) {
    std::erase_if(defaults, [around](const auto& entry) { return around->has(entry.first); });
  }
  return defaults;
}

}  // namespace

Paint paintOf(const Element& element) {
  Paint paint = plainAttributesOf(element);
  std::erase_if(paint, [](const auto& entry) { return !isInherited(entry.first); });
  return paint;
}

Markup Painter::paint(const Element& element) {
  if (element.tag.empty()) return {escaped(element.characters)};
  if (element.isDefinition() || element.has("data-hit") || element.has("data-hidden")) return {};
  return write(element, plainAttributesOf(element));
}

Markup Painter::paintInPlace(const Element& element) {
  Paint paint = plainAttributesOf(element);
  // For a use, x and y are its position; for a rect they belong to the shape and stay.
  std::erase_if(paint, [&element](const auto& entry) {
    const std::string& name = entry.first;
    return name == "transform" || name == "opacity" || isEffect(name) ||
           (element.tag == "use" && (name == "x" || name == "y"));
  });
  return write(element, paint);
}

Markup Painter::attributes(const Paint& paint) {
  Markup all;
  std::string style;
  for (const auto& [name, element] : paint) {
    Markup one = value(*element, name);
    if (needsStyle(name)) {
      style += name + ':' + one.text + ';';
    } else {
      one.text = attribute(name, one.text);
      all += one;
    }
  }
  if (!style.empty()) all += attribute("style", style);
  return all;
}

const Element* Painter::target(const Element& use) {
  const std::string href = use.get("href");
  if (href.starts_with('#')) return find(use, href.substr(1));
  if (use.flaws.empty()) mistakes_.add(use, "href must be '#id'");
  return nullptr;
}

const Element* Painter::find(const Element& from, const std::string& id) {
  try {
    return &sources_.find(id, from.file);
  } catch (const UnknownId& error) {
    if (!unknownIdsAllowed_) mistakes_.add(from, error.what());
  } catch (const BadValue& error) {
    mistakes_.add(from, error.what());
  }
  return nullptr;
}

Markup Painter::write(const Element& element, Paint paint, const std::string& id) {
  mistakes_.addFlawsOf(element);
  // Read only to report a malformed transform; the result is dropped.
  mistakes_.read(element, "transform", parseTransform, Matrix{});
  if (element.tag == "use") {
    const Element* used = target(element);
    if (!used) return {};
    if (used->tag == "symbol") return writeStill(element, paint, *used, id);
    // merge never overwrites, so what the use sets itself wins over the drawing's defaults.
    paint.merge(defaultsFor(element, *used));
  }
  if (element.has("data-still")) mistakes_.add(element, "data-still needs a <use> of a symbol");
  Markup markup{'<' + element.tag + (id.empty() ? "" : attribute("id", id))};
  markup += attributes(paint);
  markup += ">";
  // The parameter hides the method of the same name, hence the explicit this.
  for (const Element& child : element.children) markup += this->paint(child);
  markup += "</" + element.tag + '>';
  return markup;
}

Markup Painter::writeStill(const Element& use, Paint paint, const Element& symbol,
                           const std::string& id) {
  Markup still;
  try {
    still = paintStill_(symbol, use.has("data-still") ? use.get("data-still") : "1");
  } catch (const BadValue& error) {
    mistakes_.add(use, std::string("data-still: ") + error.what());
  }
  Matrix place;
  // x, y and transform count only if paint still has them: paintInPlace takes them out, and they
  // must not come back here.
  if (paint.erase("x")) place.tx = mistakes_.read(use, "x", parseNumber, 0.0);
  if (paint.erase("y")) place.ty = mistakes_.read(use, "y", parseNumber, 0.0);
  if (paint.erase("transform")) {
    // The offset acts first, inside the transform: with scale(2) and an x of 5, the symbol's
    // origin lands at 10.
    place = mistakes_.read(use, "transform", parseTransform, Matrix{}) * place;
  }
  paint.erase("href");
  Markup outer = attributes(paint);
  outer += attribute("transform", format(place)) + (id.empty() ? "" : attribute("id", id));
  return still.within(outer);
}

Markup Painter::value(const Element& element, const std::string& name) {
  const std::string text = element.get(name);
  Markup result;
  if (name == "href" && text.starts_with('#')) {
    result += "#";
    return result += reference(element, text.substr(1));
  }
  std::size_t done = 0;
  // For url(#a), hash is 4 and end is 6: the text up to and including # is copied, a gives way to
  // its unique id, and the closing bracket is left for the next copy. Without a # or an end, end
  // is npos, and the rest goes out unchanged after the mistake.
  for (auto url = text.find("url("); url != std::string::npos; url = text.find("url(", done)) {
    const auto hash = text.find('#', url);
    const auto end = text.find_first_of("'\" )", hash);
    if (end == std::string::npos) {
      mistakes_.add(element, name + ": expected 'url(#id)'");
      break;
    }
    result += text.substr(done, hash + 1 - done);
    result += reference(element, text.substr(hash + 1, end - hash - 1));
    done = end;
  }
  return result += text.substr(done);
}

Markup Painter::reference(const Element& from, const std::string& id) {
  const Element* element = find(from, id);
  if (!element) return {"missing"};
  // An element is written out once; later references reuse its id along with the definitions it
  // needs.
  if (const auto known = references_.find(element); known != references_.end()) {
    return known->second;
  }
  // An element already in the set is being written further up the call chain, so to go on would
  // recurse without end.
  if (!beingDefined_.insert(element).second) {
    mistakes_.add(from, inQuotes(id) + " contains itself");
    return {"missing"};
  }
  // Two files may use the same id, so part of the digest of the file's name keeps them apart.
  const std::string unique = id + '-' + digest(element->file->name).substr(0, 8);
  Markup definition = write(*element, plainAttributesOf(*element), unique);
  // A pattern or mask takes its paint from where it is defined, not from where it is used.
  if (element->tag == "pattern" || element->tag == "mask" || element->tag == "clipPath") {
    definition = definition.within(attributes(paintOf(element->file->root)));
  }
  beingDefined_.erase(element);
  // The text joins the definitions gathered while writing it, so whoever gets the id gets the
  // nested ones too.
  definition.definitions[unique] = std::make_shared<std::string>(std::move(definition.text));
  return references_[element] = {unique, std::move(definition.definitions)};
}

}  // namespace nightlatch::bake
