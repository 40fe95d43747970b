/*
 * Turns the text of a walkthrough into steps, a line at a time, with the first word choosing what
 * the line means. The parser writes straight into the walkthrough it is given and keeps just the
 * line number and the scope between lines. Order therefore matters: items are named before they
 * are used, and a step begins before its details. A failure gains its line number in read() and,
 * for a game's own text, the file name in ofGame().
 */
#include "playtest/walkthrough.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>

#include "playtest/failure.h"

namespace nightlatch::playtest {
namespace {

using Words = std::span<const std::string>;
using Verb = Move::Verb;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) {
    // Dropping empty parts makes a run of spaces count as one.
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

std::string join(Words words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::optional<int> asNumber(std::string_view word) {
  int number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be a number that fits: "12" gives 12, while "12a", an empty word and an
  // overflow give nothing.
  return error == std::errc{} && end == word.end() ? std::optional(number) : std::nullopt;
}

int number(const std::string& word) {
  if (const auto value = asNumber(word)) return *value;
  throw Failure("'" + word + "' is no number");
}

/// Takes `keyword` and all after it off `words`, and returns what came after.
Words cutAt(Words& words, std::string_view keyword) {
  // From "a until b c" this leaves "a" in `words` and returns "b c". Without the keyword, `words`
  // stays whole and the result is empty. Both are views, so the strings behind them must outlive
  // them.
  const auto found = std::ranges::find(words, keyword);
  if (found == words.end()) return {};
  const Words rest(found + 1, words.end());
  if (rest.empty()) throw Failure("nothing follows '" + std::string(keyword) + "'");
  words = {words.begin(), found};
  return rest;
}

void expect(bool wellFormed, const std::string& form) {
  if (!wellFormed) throw Failure("expected: " + form);
}

/// Adds lines to a walkthrough.
class Parser {
 public:
  explicit Parser(Walkthrough& walkthrough) : walkthrough_(walkthrough) {}

  void read(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      ++line_;
      const std::vector<std::string> words = split(line, ' ');
      // Only a first word that starts with # makes a comment; later in the line it is an ordinary
      // character, as in the stem "m#".
      if (words.empty() || words.front().starts_with('#')) continue;
      try {
        readLine(words.front(), Words(words).subspan(1));
      } catch (const Failure& failure) {
        throw Failure("line " + std::to_string(line_) + ": " + failure.what());
      }
    }
  }

 private:
  Step& step() {
    if (walkthrough_.steps.empty()) throw Failure("no step has begun");
    // The reference lasts only until another step is added, which may move the steps in memory.
    return walkthrough_.steps.back();
  }

  void readLine(const std::string& keyword, Words words) {
    if (keyword == "title") {
      walkthrough_.title = join(words);
    } else if (keyword == "items") {
      for (const std::string& name : words) nameItem(name);
    } else if (keyword == "step") {
      walkthrough_.steps.push_back({.line = line_, .sentence = join(words)});
      // A scope does not carry over into the next step.
      scope_.clear();
    } else if (keyword == "..") {
      // Continues the last move's sentence, or the step's own while it has no moves, so it matters
      // where the line stands.
      std::vector<Move>& moves = step().moves;
      (moves.empty() ? step().sentence : moves.back().sentence) += " " + join(words);
    } else if (keyword == "done" || keyword == "unless") {
      // Both keywords fill the same condition, so a later one replaces an earlier one. Only 'done'
      // lets stepFor() find the step.
      step().done = condition(words);
      step().achieves = keyword == "done";
    } else if (keyword == "at") {
      step().place = place(words);
    } else if (keyword == "in") {
      expect(words.size() == 1, "in CLIP");
      // Taken as written rather than through path(), so one scope does not nest in another. Moves
      // read earlier keep their paths.
      scope_ = words[0];
    } else if (keyword == "dense") {
      step().dense = true;
    } else {
      step().moves.push_back(move(verb(keyword), words));
    }
  }

  void nameItem(const std::string& name) {
    // Numbers start at 1 and run on over several 'items' lines: "key lamp" and then "rope" give 1,
    // 2 and 3.
    const int next = static_cast<int>(walkthrough_.items.size()) + 1;
    if (!walkthrough_.items.emplace(name, next).second) throw Failure("two items are " + name);
  }

  int item(const std::string& name) const {
    // A plain number needs no entry among the names.
    if (const auto plain = asNumber(name)) return *plain;
    const auto named = walkthrough_.items.find(name);
    if (named == walkthrough_.items.end()) throw Failure("there is no item '" + name + "'");
    return named->second;
  }

  ItemChoice itemChoice(const std::string& word) const {
    ItemChoice choice;
    for (const std::string& name : split(word, '|')) choice.push_back(item(name));
    return choice;
  }

  std::string path(const std::string& name) const {
    // In the scope "view.desk", "drawer" becomes "view.desk.drawer", "/drawer" becomes "drawer",
    // and "." is the scope itself.
    if (name.starts_with('/')) return name.substr(1);
    if (name == ".") return scope_;
    return scope_.empty() ? name : scope_ + "." + name;
  }

  /// "d1*3" is three taps; after "m#", "7" is "m7".
  std::vector<std::string> taps(Words words) const {
    std::vector<std::string> paths;
    std::string stem;
    for (const std::string& word : words) {
      // A stem lasts until the next one and joins only plain numbers: "m# 7 x 8*2" gives m7, x, m8
      // and m8, each then put in scope.
      if (word.ends_with('#')) {
        stem = word.substr(0, word.size() - 1);
        continue;
      }
      const std::size_t star = word.find('*');
      const std::string name = word.substr(0, star);
      const int times = star == std::string::npos ? 1 : number(word.substr(star + 1));
      paths.insert(paths.end(), times, path(asNumber(name) ? stem + name : name));
    }
    return paths;
  }

  Fact fact(std::string word) const {
    Fact fact{.negated = word.starts_with('!')};
    // The mark negates this one alternative, not the whole clause, and must go before the word is
    // compared.
    if (fact.negated) word.erase(0, 1);
    if (word == "end") {
      fact.kind = Fact::Kind::End;
    } else if (word.starts_with("has:")) {
      fact.kind = Fact::Kind::Holds;
      fact.item = item(word.substr(word.find(':') + 1));
    } else if (const auto parts = split(word, '@'); parts.size() == 2) {
      fact.kind = Fact::Kind::Shows;
      fact.name = path(parts[0]);
      const std::size_t dash = parts[1].find('-');
      // "lamp@3-5" gives frames 3 to 5, and "lamp@3" gives 3 for both ends. "lamp@open" is no
      // number, so `first` stays 0, which marks a label. What follows a dash must be a number.
      fact.first = asNumber(parts[1].substr(0, dash)).value_or(0);
      fact.last = dash == std::string::npos ? fact.first : number(parts[1].substr(dash + 1));
      if (fact.first == 0) fact.label = parts[1];
    } else {
      // A flag is kept as written, without the scope.
      fact.name = word;
    }
    return fact;
  }

  Condition condition(Words words) const {
    // "a|b !c" makes two clauses: a or b, and not c. No words make an empty condition.
    Condition condition{.text = join(words)};
    for (const std::string& word : words) {
      std::vector<Fact>& clause = condition.clauses.emplace_back();
      for (const std::string& alternative : split(word, '|')) clause.push_back(fact(alternative));
    }
    return condition;
  }

  Place place(Words words) const {
    Place place;
    for (auto word = words.begin(); word != words.end(); ++word) {
      const auto argument = [&] {
        // This moves the loop's own iterator on to the argument, so the loop then continues after
        // it.
        expect(++word != words.end(), "at [VIEW] [spot N [by CLIP] | item ITEM | book] [fresh]");
        return *word;
      };
      if (*word == "spot") {
        place.spot = number(argument());
        // "spot 3" is opened by view.hub.d3 unless "by" follows; a "by" in front of it would be
        // overwritten here.
        place.opener = "view.hub.d" + std::to_string(place.spot);
      } else if (*word == "by") {
        place.opener = argument();
      } else if (*word == "item") {
        place.item = itemChoice(argument());
      } else if (*word == "book") {
        place.book = true;
      } else if (*word == "fresh") {
        place.fresh = true;
      } else {
        // Any word that is no option counts as a view, so a misspelt option fails here unless it
        // stands first.
        expect(word == words.begin(), "the view first, and only one");
        place.view = *word;
      }
    }
    return place;
  }

  static Verb verb(const std::string& keyword) {
    static const std::map<std::string, Verb> kVerbs{
        {"tap", Verb::Tap},   {"maybe", Verb::Maybe}, {"select", Verb::Select},
        {"use", Verb::Use},   {"drop", Verb::Drop},   {"drag", Verb::Drag},
        {"hold", Verb::Hold}, {"wait", Verb::Wait},   {"show", Verb::Show},
        {"clue", Verb::Clue}, {"lock", Verb::Lock}};
    const auto found = kVerbs.find(keyword);
    if (found == kVerbs.end()) throw Failure("'" + keyword + "' means nothing");
    return found->second;
  }

  Move move(Verb verb, Words words) const {
    // Pictures leave before any cutting, so "until" and "unless" are plain words in their
    // sentences.
    if (verb == Verb::Show || verb == Verb::Clue || verb == Verb::Lock) {
      return {.verb = verb, .sentence = join(words)};
    }
    // Cut off first, so "unless" must stand after "until"; the other way round, "until" and its
    // facts would be read as part of this condition.
    Move move{.verb = verb, .unless = condition(cutAt(words, "unless"))};
    // For a wait, all that is left is the condition, with no keyword before it.
    move.until = condition(verb == Verb::Wait ? words : cutAt(words, "until"));
    switch (verb) {
      case Verb::Select:
        expect(words.size() == 1, "select ITEM");
        move.item = itemChoice(words[0]);
        break;
      case Verb::Use:
      case Verb::Drop:
        expect(words.size() == 3 && words[1] == "on", "ITEM on CLIP");
        move.item = itemChoice(words[0]);
        move.clips = {path(words[2])};
        break;
      case Verb::Drag:
        expect(words.size() == 3 && words[1] == "to", "drag CLIP to CLIP");
        move.clips = {path(words[0]), path(words[2])};
        break;
      case Verb::Hold:
        expect(words.size() == 1 && !move.until.empty(), "hold CLIP until CONDITION");
        move.clips = {path(words[0])};
        break;
      case Verb::Wait:
        expect(!words.empty(), "wait CONDITION");
        break;
      // Only Tap and Maybe get here, as the picture verbs have returned above.
      default:
        expect(!words.empty(), "something to tap");
        move.clips = taps(words);
    }
    return move;
  }

  Walkthrough& walkthrough_;
  int line_ = 0;
  /// The clip that names are looked for in.
  std::string scope_;
};

}  // namespace

Walkthrough Walkthrough::parse(const std::string& text) {
  Walkthrough walkthrough;
  Parser(walkthrough).read(text);
  for (const Step& step : walkthrough.steps) {
    // Checked once all is read, since the condition may stand anywhere within its step.
    if (step.done.empty()) {
      throw Failure("line " + std::to_string(step.line) + ": a step needs 'done' or 'unless'");
    }
  }
  return walkthrough;
}

Walkthrough Walkthrough::ofGame(int number) {
  const std::string file = "Game" + std::to_string(number) + "/walkthrough.txt";
  std::ifstream stream(std::filesystem::path(NIGHTLATCH_ASSETS_DIR) / file);
  if (!stream) throw Failure("cannot read " + file);
  try {
    return parse({std::istreambuf_iterator(stream), {}});
  } catch (const Failure& failure) {
    throw Failure(file + ", " + failure.what());
  }
}

Step Walkthrough::parseStep(const std::string& lines) const {
  // The blank step is there for the lines to fill, as they have no 'step' line of their own. The
  // item names are copied, so nothing read here changes this walkthrough, and the check in parse()
  // for a condition is not made.
  Walkthrough single{.items = items, .steps = {Step{}}};
  Parser(single).read(lines);
  return single.steps.front();
}

std::size_t Walkthrough::stepFor(const std::string& flag) const {
  const auto found = std::ranges::find_if(steps, [&](const Step& step) {
    // Compares whole words: "a" is found in "a b", but not in "a|b" or "!a". The first step that
    // matches wins.
    return step.achieves && std::ranges::count(split(step.done.text, ' '), flag) > 0;
  });
  if (found == steps.end()) throw Failure("no step achieves " + flag);
  return found - steps.begin();
}

}  // namespace nightlatch::playtest
