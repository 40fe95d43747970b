#pragma once

// A walkthrough, as read from its file. docs/walkthroughs.md gives the notation.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace nightlatch::playtest {

/// Items of which any will do: the first that is held is taken.
using ItemChoice = std::vector<int>;

/// One thing that can be seen to be so.
struct Fact {
  enum class Kind { Flag, Holds, Shows, End };

  Kind kind = Kind::Flag;
  bool negated = false;
  /// The flag, or the path of the clip.
  std::string name;
  int item = 0;
  /// The clip shows this label, or else a frame from `first` to `last`.
  std::string label;
  int first = 0;
  int last = 0;
};

/// Holds when some fact of every clause does.
struct Condition {
  std::vector<std::vector<Fact>> clauses;
  std::string text;

  bool empty() const { return clauses.empty(); }
};

struct Place {
  /// Empty: whichever shows.
  std::string view;
  /// A close-up inside the view, as `TopCount` numbers it, and the clip that opens it.
  int spot = 0;
  std::string opener;
  /// The close-up of a held item.
  ItemChoice item;
  bool book = false;
  /// Left and entered again if it shows already, so that its puzzle starts clean.
  bool fresh = false;
};

struct Move {
  enum class Verb { Tap, Maybe, Select, Use, Drop, Drag, Hold, Wait, Show, Clue, Lock };

  Verb verb = Verb::Tap;
  /// Paths from the game.
  std::vector<std::string> clips;
  ItemChoice item;
  Condition until;
  Condition unless;
  /// Of a picture.
  std::string sentence;
};

struct Step {
  int line = 0;
  std::string sentence;
  /// The step is skipped once this holds.
  Condition done;
  /// Whether it must hold after the step. Looking at a clue may leave no trace.
  bool achieves = true;
  Place place;
  /// It taps the cells of a dense board, which may be smaller than other things.
  bool dense = false;
  std::vector<Move> moves;
};

struct Walkthrough {
  std::string title;
  std::map<std::string, int> items;
  std::vector<Step> steps;

  // These throw Failure, with the line, for a mistake in the text.
  static Walkthrough parse(const std::string& text);
  static Walkthrough ofGame(int number);
  /// The lines of one step that needs no sentence and no condition, with this one's item names.
  Step parseStep(const std::string& lines) const;

  /// The index of the step that achieves this flag.
  std::size_t stepFor(const std::string& flag) const;
};

}  // namespace nightlatch::playtest
