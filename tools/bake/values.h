#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/library.h"

namespace nightlatch::bake {

/// A value that cannot be read. Whoever knows the element turns it into a reported mistake.
class BadValue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kSpaces = " \t\r\n";

std::string trimmed(std::string_view text);
/// The trimmed, non-empty pieces between any of `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = kSpaces);
std::string inQuotes(std::string_view text);
/// Without an exponent or trailing zeros.
std::string format(double number);
std::string format(const Matrix& matrix);

std::optional<double> asNumber(std::string_view text);

// Each of these throws BadValue.
double parseNumber(std::string_view text);
double parsePositive(std::string_view text);
std::vector<double> parseNumbers(std::string_view text);
Point parsePoint(std::string_view text);
Rect parseRect(std::string_view text);
Matrix parseTransform(std::string_view text);
Colour parseColour(std::string_view text);

}  // namespace nightlatch::bake
