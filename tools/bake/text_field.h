#pragma once

#include "bake/mistakes.h"
#include "bake/painter.h"

namespace nightlatch::bake {

/// The style of a `<text data-text>`, given the paint that it has and inherits.
TextStyle readTextField(const Element& text, Paint paint, Mistakes& mistakes);

}  // namespace nightlatch::bake
