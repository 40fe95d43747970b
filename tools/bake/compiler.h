#pragma once

#include <map>
#include <memory>
#include <set>

#include "bake/painter.h"
#include "bake/timeline_draft.h"

namespace nightlatch::bake {

/// Turns the notation into timelines, and reports the mistakes in whatever it comes across.
class Compiler {
 public:
  Compiler(const Sources& sources, Mistakes& mistakes);
  Compiler(const Compiler&) = delete;
  Compiler& operator=(const Compiler&) = delete;

  /// Of a symbol; or of a drawing, as if it stood alone in one.
  std::shared_ptr<const Timeline> timeline(const Element& element);
  /// Goes through every file for its mistakes, also what nothing places.
  void checkEverything();

 private:
  void check(const Element& element);

  /// The symbol that a `<use>` places a clip of, or null.
  const Element* placedSymbol(const Element& element);
  bool isClip(const Element& element);
  /// Nothing in it needs a placement of its own.
  bool isPlain(const Element& element);

  std::shared_ptr<const Timeline> symbolTimeline(const Element& symbol, Surroundings start);
  std::shared_ptr<const Timeline> ownTimeline(const Element& owner, const Surroundings& start);
  void add(const Element& element, const Surroundings& around, TimelineDraft& draft);
  void addContent(const Element& element, const Surroundings& inside, TimelineDraft& draft);
  void addChildren(const Element& group, const Surroundings& inside, TimelineDraft& draft);
  void addClip(const Element& element, const Surroundings& around, const Surroundings& inside,
               TimelineDraft& draft);

  const Sources& sources_;
  Mistakes& mistakes_;
  Painter painter_;
  /// A symbol is compiled once for each look that the places where it is used give it.
  std::map<std::pair<const Element*, std::string>, std::shared_ptr<const Timeline>> symbols_;
  std::map<const Element*, bool> plain_;
  std::set<const Element*> open_;
};

}  // namespace nightlatch::bake
