/*
 * Turns attribute text into numbers, points, rectangles, matrices and colours, and writes numbers
 * and matrices back as text. Decimal numbers are read by takeNumber: asNumber demands that one
 * number uses up the whole text, while parseNumbers takes numbers until none is left. The parse
 * functions throw BadValue for text that does not fit, whereas asNumber returns nothing.
 */
#include "bake/values.h"

#include <charconv>
#include <cstdio>

namespace nightlatch::bake {
namespace {

/// Reads a number off the front of `text`.
std::optional<double> takeNumber(std::string_view& text) {
  // SVG allows a leading plus, but from_chars does not.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The second test is for "inf" and "nan", which from_chars accepts.
  if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
  // A number takes up at least one character, so the loop in parseNumbers comes to an end. From
  // "10-5" this leaves "-5".
  text.remove_prefix(end - text.data());
  return number;
}

Matrix transformStep(const std::string& name, const std::vector<double>& v) {
  const std::size_t count = v.size();
  // A function rather than a value, as v may be empty and v[0] must not be touched until the count
  // is checked.
  const auto slope = [&] { return std::tan(v[0] * std::numbers::pi / 180); };
  if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && count == 1) return {.tx = v[0]};
  if (name == "translate" && count == 2) return {.tx = v[0], .ty = v[1]};
  // With one number, front and back are the same, and it scales both axes.
  if (name == "scale" && (count == 1 || count == 2)) return {.a = v.front(), .d = v.back()};
  if (name == "skewX" && count == 1) return {.c = slope()};
  if (name == "skewY" && count == 1) return {.b = slope()};
  if (name == "rotate" && count == 1) return Pose{.rotation = v[0]}.matrix();
  if (name == "rotate" && count == 3) {
    // Read from the right: move the centre to the origin, turn, move back. In rotate(90 10 0) the
    // point 10,0 stays where it is.
    return Pose{.x = v[1], .y = v[2], .rotation = v[0]}.matrix() * Matrix{.tx = -v[1], .ty = -v[2]};
  }
  throw BadValue("no transform " + inQuotes(name) + " takes " + std::to_string(count) + " numbers");
}

}  // namespace

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

// Each character of `separators` ends a piece. Pieces are trimmed and empty ones dropped, so "a;;
// b;" split at ";" gives "a" and "b".
std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    // Without another separator the piece runs to the end, and the start set below then ends the
    // loop.
    const auto end = std::min(text.find_first_of(separators, start), text.size());
    if (auto piece = trimmed(text.substr(start, end - start)); !piece.empty()) {
      pieces.push_back(std::move(piece));
    }
    start = end + 1;
  }
  return pieces;
}

std::string inQuotes(std::string_view text) { return std::string("'").append(text).append("'"); }

std::string format(double number) {
  // Room for the largest double, which has 309 digits before the point.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.6f", number);
  std::string text = digits;
  // There are always six decimals, so this stops at the point at the latest: 2.500000 becomes 2.5,
  // and 100.000000 becomes "100." and then 100. A tiny negative number comes out as "-0", which is
  // caught below.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string format(const Matrix& m) {
  std::string text = "matrix(";
  for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty}) text += format(value) + ' ';
  text.back() = ')';
  return text;
}

std::optional<double> asNumber(std::string_view text) {
  const auto number = takeNumber(text);
  // Anything left over makes the text no number: "5a" leaves "a".
  return text.empty() ? number : std::nullopt;
}

double parseNumber(std::string_view text) {
  std::string digits = trimmed(text);
  // Only a unit right after the digits is taken off: "12px" is 12, but "12 px" is refused.
  if (digits.ends_with("px")) digits.resize(digits.size() - 2);
  if (const auto number = asNumber(digits)) return *number;
  throw BadValue(inQuotes(text) + " is not a number");
}

double parsePositive(std::string_view text) {
  const double number = parseNumber(text);
  if (number <= 0) throw BadValue(inQuotes(text) + " is not above 0");
  return number;
}

std::vector<double> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string& piece : split(text, " ,\t\r\n")) {
    // SVG lets numbers run together, as in "10-5".
    for (std::string_view rest = piece; !rest.empty();) {
      const auto number = takeNumber(rest);
      if (!number) throw BadValue(inQuotes(piece) + " is not a number");
      numbers.push_back(*number);
    }
  }
  return numbers;
}

Point parsePoint(std::string_view text) {
  const auto v = parseNumbers(text);
  if (v.size() != 2) throw BadValue("expected 'x y'");
  return {v[0], v[1]};
}

Rect parseRect(std::string_view text) {
  const auto v = parseNumbers(text);
  // A rectangle without width or height is refused, not taken as empty.
  if (v.size() != 4 || v[2] <= 0 || v[3] <= 0) throw BadValue("expected 'x y width height'");
  return {v[0], v[1], v[2], v[3]};
}

Matrix parseTransform(std::string_view text) {
  Matrix matrix;
  for (const std::string& step : split(text, ")")) {
    // Splitting at ")" turns "translate(5), scale(2)" into "translate(5" and ", scale(2", so a
    // comma may lead the second step and is skipped. Empty brackets leave one part and are
    // refused.
    const auto parts = split(std::string_view(step).substr(step.starts_with(',')), "(");
    if (parts.size() != 2) throw BadValue("cannot read " + inQuotes(step));
    // The last step acts on a point first, as in SVG: translate(5) scale(2) takes 1 to 7.
    matrix = matrix * transformStep(parts[0], parseNumbers(parts[1]));
  }
  return matrix;
}

Colour parseColour(std::string_view text) {
  if (text == "white") return 0xFFFFFF;
  if (text == "black") return 0;
  // Without a "#" this is empty, and the length test below refuses it.
  std::string digits(text.substr(text.starts_with('#') ? 1 : text.size()));
  if (digits.size() == 3)
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  Colour colour = 0;
  // Taken after the doubling, which may move the characters.
  const char* end = digits.data() + digits.size();
  // Reading must reach the end, or "12g456" would pass as 12.
  if (digits.size() != 6 || std::from_chars(digits.data(), end, colour, 16).ptr != end) {
    throw BadValue(inQuotes(text) + " is not a colour like #fc8 or #ffcc88");
  }
  return colour;
}

}  // namespace nightlatch::bake
