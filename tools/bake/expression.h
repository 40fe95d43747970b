#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nightlatch::bake {

/// The variables of the repeats around an element. A value is a word or a number.
using Variables = std::map<std::string, std::string, std::less<>>;

/// `text` with each {expression} worked out. Throws BadValue.
std::string substitute(std::string_view text, const Variables& variables);

/// The variables of each round of a repeat such as "i in 1..24" or "c in A B C". Throws BadValue.
std::vector<Variables> rounds(std::string_view repeat, const Variables& outer);

}  // namespace nightlatch::bake
