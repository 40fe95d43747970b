/*
 * Works out the expressions in braces and unrolls repeats into one set of variables for each
 * round. `substitute` passes what stands between braces to `evaluate`, which runs an `Evaluator`
 * over it: `sum` calls `product`, which calls `term`, and `term` returns to `sum` for parentheses.
 * Function arguments are cut out as text and get evaluators of their own. `rounds` substitutes the
 * outer variables first and then lists the values.
 */
#include "bake/expression.h"

#include <bit>
#include <cctype>

#include "bake/values.h"

namespace nightlatch::bake {
namespace {

constexpr int kMostRounds = 10000;

/// The SplitMix64 finaliser, so that the scatter is the same on every machine.
double noise(double seed) {
  // Adding 0.0 turns -0.0 into 0.0, so that two seeds which compare equal also have equal bits.
  auto bits = std::bit_cast<std::uint64_t>(seed + 0.0) + 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  // The upper 53 bits fill a double's precision exactly, which gives a result from 0 up to but not
  // including 1.
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

/// Recursive descent over one expression. Sums are numbers; a lone term may be a word.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Variables& variables)
      : rest_(text), variables_(variables) {}

  std::string whole() {
    const Value value = complete();
    return value.word ? *value.word : format(value.number);
  }

 private:
  struct Value {
    double number = 0;
    std::optional<std::string> word = std::nullopt;

    // A word is read as a number at the moment arithmetic needs it, so a colour or id may pass
    // through as long as it stands alone.
    double operator*() const { return word ? parseNumber(*word) : number; }
  };

  void skipSpaces() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpaces), rest_.size()));
  }

  bool take(char sign) {
    skipSpaces();
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Taking terms in a loop groups them from the left: 10-4-3 is 3, not 9.
  Value sum() {
    for (Value value = product();;) {
      if (take('+')) {
        value = {*value + *product()};
      } else if (take('-')) {
        value = {*value - *product()};
      } else {
        return value;
      }
    }
  }

  Value product() {
    for (Value value = term();;) {
      if (take('*')) {
        value = {*value * *term()};
      } else if (take('/')) {
        value = {*value / divisor()};
      } else if (take('%')) {
        const double by = divisor();  // Never negative for a positive divisor: dials wrap with it.
        // Rounding down instead of towards zero makes -30 % 360 come out as 330.
        value = {*value - by * std::floor(*value / by)};
      } else {
        return value;
      }
    }
  }

  double divisor() {
    const double number = *term();
    if (number == 0) throw BadValue("division by zero");
    return number;
  }

  Value term() {
    if (take('-')) return {-*term()};
    if (take('+')) return {*term()};
    if (take('(')) {
      Value value = sum();
      if (!take(')')) throw BadValue("missing ')'");
      return value;
    }
    const std::string name = token();
    // Tokens mix digits, letters and dots, so a number is tried before a function or variable. The
    // dot also lets names such as `i.n` through.
    if (const auto number = asNumber(name)) return {*number};
    if (take('(')) return call(name, arguments());
    const auto variable = variables_.find(name);
    if (variable == variables_.end()) throw BadValue("unknown variable " + inQuotes(name));
    return {.word = variable->second};
  }

  // Expects spaces to be gone already; the calls of `take` at the start of `term` see to that.
  std::string token() {
    const auto end = std::ranges::find_if_not(
        rest_, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    const std::string name(rest_.begin(), end);
    if (name.empty()) throw BadValue("a value is missing");
    rest_.remove_prefix(name.size());
    return name;
  }

  /// Left as text, since those of `pick` need not be arithmetic.
  std::vector<std::string> arguments() {
    // Starts with one empty entry, so `list.front()` exists even for empty parentheses; evaluating
    // it then reports a missing value.
    std::vector<std::string> list(1);
    for (int depth = 0; !rest_.empty();) {
      const char c = rest_.front();
      rest_.remove_prefix(1);
      // Commas inside inner parentheses belong to the argument. The bracket that closes the call
      // brings the depth to -1 and is consumed.
      depth += (c == '(') - (c == ')');
      if (depth < 0) return list;
      if (c == ',' && depth == 0) {
        list.emplace_back();
      } else {
        list.back() += c;
      }
    }
    throw BadValue("missing ')'");
  }

  Value call(const std::string& name, const std::vector<std::string>& list) const {
    const double first = *Evaluator(list.front(), variables_).complete();
    if (name == "pick") return {.word = pick(first, list)};
    if (list.size() == 1) {
      // The small addition makes up for rounding: 0.29*100 falls just short of 29 and would
      // otherwise give 28.
      if (name == "floor") return {std::floor(first + 1e-9)};
      if (name == "sin") return {std::sin(first * std::numbers::pi / 180)};
      if (name == "cos") return {std::cos(first * std::numbers::pi / 180)};
      if (name == "noise") return {noise(first)};
    }
    throw BadValue("no function " + inQuotes(name) + " takes these arguments");
  }

  /// A choice that is not arithmetic (a colour, an id, a path) stands as written.
  std::string pick(double position, const std::vector<std::string>& list) const {
    // Entry 0 is the position itself, so choices count from 1. In `pick(2, a, b)` the list has
    // three entries and 2 selects `b`; a fraction is cut off, so 1.9 selects `a`.
    if (position < 1 || position >= static_cast<double>(list.size())) {
      throw BadValue("pick has no choice " + format(position));
    }
    const std::string choice = trimmed(list[static_cast<std::size_t>(position)]);
    if (asNumber(choice)) return choice;
    // Quotes keep a word from being looked up as a variable.
    if (choice.size() > 1 && choice.front() == '\'' && choice.back() == '\'') {
      return choice.substr(1, choice.size() - 2);
    }
    try {
      // Just the chosen entry is evaluated, so mistakes in the others go unnoticed.
      return Evaluator(choice, variables_).whole();
    } catch (const BadValue&) {
      return choice;
    }
  }

  Value complete() {
    Value value = sum();
    skipSpaces();
    if (!rest_.empty()) throw BadValue("unexpected " + inQuotes(rest_));
    return value;
  }

  std::string_view rest_;
  const Variables& variables_;
};

std::string evaluate(std::string_view expression, const Variables& variables) {
  try {
    return Evaluator(expression, variables).whole();
  } catch (const BadValue& error) {
    throw BadValue("in {" + std::string(expression) + "}: " + error.what());
  }
}

std::vector<std::string> valuesOf(const std::string& list, const Variables& variables) {
  const auto dots = list.find("..");
  // Words are not evaluated here; braces among them were replaced by `rounds`.
  if (dots == std::string::npos) return split(list);
  const double first = parseNumber(evaluate(list.substr(0, dots), variables));
  const double last = parseNumber(evaluate(list.substr(dots + 2), variables));
  // Bounds the list before it is built: 1..10000 passes with a difference of 9999, and 0..10000 is
  // refused.
  if (std::abs(last - first) >= kMostRounds) throw BadValue("too many rounds");
  std::vector<std::string> values;
  // Steps are whole and start at the first value, in either direction: 3..1 gives 3, 2, 1, and
  // 1..3.5 gives 1, 2, 3.
  for (int step = 0; step <= std::abs(last - first); ++step) {
    values.push_back(format(last < first ? first - step : first + step));
  }
  return values;
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
  std::string result;
  for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    const auto close = text.find('}', open);
    if (close == std::string_view::npos) throw BadValue("missing '}'");
    result += text.substr(0, open);
    result += evaluate(text.substr(open + 1, close - open - 1), variables);
    // The scan goes on behind the brace, so braces in an inserted value are not worked out again.
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

std::vector<Variables> rounds(std::string_view repeat, const Variables& outer) {
  const std::string text = substitute(repeat, outer);
  const auto words = split(text);
  if (words.size() < 3 || words[1] != "in") throw BadValue("expected 'i in 1..9' or 'c in A B C'");
  const std::string& name = words[0];
  // The search starts behind the name, which may itself contain `in`, as `line` does.
  const auto list = text.find("in", text.find(name) + name.size()) + 2;
  std::vector<Variables> all;
  for (const std::string& value : valuesOf(text.substr(list), outer)) {
    Variables& round = all.emplace_back(outer);
    round[name] = value;
    // Counts from 1 whatever the values are: in the second round of 'c in A B C', `c` is B and
    // `c.n` is 2.
    round[name + ".n"] = std::to_string(all.size());
  }
  return all;
}

}  // namespace nightlatch::bake
