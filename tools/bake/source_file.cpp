/*
 * Parses one SVG text with pugixml and copies it into a tree of elements that the SourceFile owns.
 * The constructor hands the document's root to fill, which comes back to itself through addRepeats
 * for child elements, so a node with data-for is copied once per round with that round's variables
 * put in. A bad value does not stop the reading but is kept as a flaw on its element, whereas XML
 * that cannot be parsed sets the file's error and leaves a bare root.
 */
#include "bake/source_file.h"

#include <pugixml.hpp>

#include "bake/expression.h"
#include "bake/values.h"

namespace nightlatch::bake {
namespace {

/// Turns XML nodes into elements, unrolling repeats on the way.
class Reader {
 public:
  Reader(SourceFile& file, const std::string& xml) : file_(file) {
    for (auto at = xml.find('\n'); at != std::string::npos; at = xml.find('\n', at + 1)) {
      lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  int lineAt(std::ptrdiff_t offset) const {
    return static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1;
  }

  void fill(Element& element, pugi::xml_node node, const Variables& variables) {
    identify(element, node);
    for (const pugi::xml_attribute attribute : node.attributes()) {
      setAttribute(element, attribute.name(), attribute.value(), variables);
    }
    // Comes after the loop so that a style declaration beats a plain attribute of the same name,
    // whichever was written first, and before the look at id.
    spreadStyle(element);
    // The element must keep its address from here on, as ids and its children's parent pointers
    // refer to it. Copies made by a repeat may share an id, and the multimap keeps them all.
    if (element.has("id")) file_.ids.emplace(element.get("id"), &element);
    const bool holdsText = element.tag == "text" || element.tag == "tspan";
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        addRepeats(element, child, variables);
      } else if (holdsText) {
        // Loose text becomes a child without a tag, which keeps it in order among its tspan
        // siblings.
        addChild(element).characters = workedOut(element, child.value(), variables);
      }
    }
  }

 private:
  void identify(Element& element, pugi::xml_node node) const {
    element.tag = node.name();
    element.file = &file_;
    element.line = lineAt(node.offset_debug());
    if (element.tag == "style") element.flaws.push_back("style sheets are not baked");
    if (element.tag == "feDropShadow") element.flaws.push_back("the renderer would skip this");
  }

  Element& addChild(Element& parent) const {
    Element& child = parent.children.emplace_back();
    child.parent = &parent;
    child.file = &file_;
    return child;
  }

  void addRepeats(Element& parent, pugi::xml_node node, const Variables& variables) {
    // Without data-for this one entry stands, and the node is copied once with the variables from
    // outside.
    std::vector<Variables> all{variables};
    try {
      if (const auto repeat = node.attribute("data-for")) all = rounds(repeat.value(), variables);
    } catch (const BadValue& error) {
      // The rounds are worked out before any copy is added, so a bad data-for leaves just this
      // stub, with a tag and a line but no attributes or children.
      Element& stub = addChild(parent);
      identify(stub, node);
      stub.flaws.push_back(std::string("data-for: ") + error.what());
      return;
    }
    for (const Variables& round : all) fill(addChild(parent), node, round);
  }

  static std::string workedOut(Element& element, const std::string& text,
                               const Variables& variables) {
    try {
      // Outside a repeat there is nothing to put in, and the text is taken literally, braces
      // included.
      return variables.empty() ? text : substitute(text, variables);
    } catch (const BadValue& error) {
      element.flaws.push_back(error.what());
      return text;
    }
  }

  static void setAttribute(Element& element, std::string name, const std::string& value,
                           const Variables& variables) {
    // Must come before the test for a colon, which would drop the name. An element with both
    // spellings gets the flaw for a doubled attribute.
    if (name == "xlink:href") name = "href";
    // Other names with a prefix, such as xmlns:xlink, are dropped without a flaw.
    if (name == "data-for" || (name.find(':') != std::string::npos && name != "xml:space")) return;
    if (name.starts_with("data-") && !isNotation(name)) {
      element.flaws.push_back("unknown attribute " + name);
    }
    if (variables.empty() && value.find('{') != std::string::npos) {
      element.flaws.push_back(name + ": braces work only inside data-for");
    }
    // The first value stays, since emplace does not overwrite.
    if (!element.attributes.emplace(name, workedOut(element, value, variables)).second) {
      element.flaws.push_back(name + " is given twice");
    }
  }

  static void spreadStyle(Element& element) {
    for (const std::string& declaration : split(element.get("style"), ";")) {
      // A declaration must have just a name and a value: "fill:red" is read, but "fill:" and a
      // value with a colon of its own become flaws.
      if (const auto parts = split(declaration, ":"); parts.size() == 2) {
        element.attributes[parts[0]] = parts[1];
      } else {
        element.flaws.push_back("style: cannot read " + inQuotes(declaration));
      }
    }
    element.attributes.erase("style");
  }

  SourceFile& file_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

}  // namespace

SourceFile::SourceFile(std::string fileName, const std::string& xml) : name(std::move(fileName)) {
  Reader reader(*this, xml);
  pugi::xml_document document;
  const auto result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (result) {
    reader.fill(root, document.document_element(), {});
  } else {
    root.tag = "svg";
    root.file = this;
    error = {reader.lineAt(result.offset), std::string("bad XML: ") + result.description()};
  }
}

}  // namespace nightlatch::bake
