/*
 * Turns written frame numbers, spans and labels into ordered values, and compares or intersects
 * lists of spans. Every number passes through parseFrame, so a bad one throws BadValue wherever it
 * stands. parseSpans sorts its spans and joins those that touch, and intersection and sameFrames
 * rely on both arguments having that form.
 */
#include "bake/frames.h"

#include "bake/values.h"

namespace nightlatch::bake {
namespace {

constexpr int kLongestTimeline = 100000;

FrameSpan parseSpan(std::string_view text) {
  const auto dash = text.find('-');
  const int first = parseFrame(text.substr(0, dash));
  if (dash == std::string_view::npos) return {first, first};
  // A dash at the very end leaves the span open: "12-" gives {12, kOpenEnd}.
  const int last = dash + 1 == text.size() ? kOpenEnd : parseFrame(text.substr(dash + 1));
  if (last < first) throw BadValue(inQuotes(text) + " runs backwards");
  return {first, last};
}

}  // namespace

int parseFrame(std::string_view text) {
  // Text that is not a number becomes 0, which the range check below rejects like any other bad
  // frame.
  const double frame = asNumber(trimmed(text)).value_or(0);
  if (frame < 1 || frame > kLongestTimeline || frame != std::floor(frame)) {
    throw BadValue(inQuotes(text) + " is not a frame");
  }
  return static_cast<int>(frame);
}

Spans parseSpans(std::string_view text) {
  Spans given;
  for (const std::string& piece : split(text, ", ")) given.push_back(parseSpan(piece));
  if (given.empty()) throw BadValue("names no frame");
  std::ranges::sort(given, {}, &FrameSpan::first);
  Spans joined;
  for (const FrameSpan span : given) {
    // Adjoining spans join as well as overlapping ones: "2-5,6-8" becomes 2-8, since 6 - 1 <= 5.
    // Adding 1 to the last frame instead would overflow on kOpenEnd.
    if (!joined.empty() && span.first - 1 <= joined.back().last) {
      joined.back().last = std::max(joined.back().last, span.last);
    } else {
      joined.push_back(span);
    }
  }
  return joined;
}

std::vector<Symbol::Label> parseLabels(std::string_view text) {
  std::vector<Symbol::Label> labels;
  for (const std::string& piece : split(text)) {
    const auto parts = split(piece, ":");
    if (parts.size() != 2) throw BadValue(inQuotes(piece) + " is not 'label:frame'");
    if (std::ranges::count(labels, parts[0], &Symbol::Label::name) > 0) {
      throw BadValue("two labels are called " + inQuotes(parts[0]));
    }
    labels.push_back({parts[0], parseFrame(parts[1])});
  }
  // Stable, so labels on the same frame keep the order they were written in.
  std::ranges::stable_sort(labels, {}, &Symbol::Label::frame);
  return labels;
}

Spans intersection(const Spans& first, const Spans& second) {
  Spans shared;
  for (const FrameSpan a : first) {
    for (const FrameSpan b : second) {
      const FrameSpan both{std::max(a.first, b.first), std::min(a.last, b.last)};
      if (both.first <= both.last) shared.push_back(both);
    }
  }
  return shared;
}

bool sameFrames(const Spans& first, const Spans& second) {
  return std::ranges::equal(first, second, [](FrameSpan a, FrameSpan b) {
    return a.first == b.first && a.last == b.last;
  });
}

}  // namespace nightlatch::bake
