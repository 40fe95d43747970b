#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "platform/display/library.h"

namespace nightlatch::bake {

/// In order, with a gap between each and the next.
using Spans = std::vector<FrameSpan>;

/// Ends a span that lasts as long as its timeline, until that length is known.
inline constexpr int kOpenEnd = std::numeric_limits<int>::max();

// Each of these throws BadValue.
int parseFrame(std::string_view text);
/// "2-5,9,12-"
Spans parseSpans(std::string_view text);
/// "a2:10 a3:30", put in frame order.
std::vector<Symbol::Label> parseLabels(std::string_view text);

Spans intersection(const Spans& first, const Spans& second);
bool sameFrames(const Spans& first, const Spans& second);

}  // namespace nightlatch::bake
