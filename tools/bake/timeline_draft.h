#pragma once

#include "bake/mistakes.h"
#include "bake/surroundings.h"
#include "bake/timeline.h"

namespace nightlatch::bake {

/// A timeline while its children are being added, and its length is still open.
class TimelineDraft {
 public:
  /// Reads the timeline attributes of `owner`.
  TimelineDraft(const Element& owner, Mistakes& mistakes);

  /// Lengthens the timeline to `frame`, or is a mistake if its length is given and shorter.
  void reach(const Element& element, const std::string& what, int frame);
  /// Joins the drawing under it where nothing sets them apart.
  void addDrawing(const Markup& markup, const Surroundings& around);
  void addClip(const Element& element, Child child);

  Timeline finish() &&;

 private:
  Mistakes& mistakes_;
  bool lengthGiven_;
  Timeline timeline_;
};

/// All but where it stands.
Placement placementIn(const Surroundings& around);

}  // namespace nightlatch::bake
