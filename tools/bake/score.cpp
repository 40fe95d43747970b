/*
 * Reads the tunes in each folder of a package and indexes them by title. readHeader has to fill in
 * a score before it goes into the map, since the map keeps a copy. Problems are recorded as
 * mistakes, and reading goes on.
 */
#include "bake/score.h"

#include <sstream>

#include "bake/files.h"

namespace nightlatch::bake {
namespace {

/// Vorbis overshoots a little, so full scale itself would clip.
constexpr double kLoudestPeak = -1;

/// Takes in the score's comments, and returns its title.
std::string readHeader(Score& score, Mistakes& mistakes) {
  std::string title;
  std::istringstream lines(score.text);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    // The first title found counts, cut off at a % comment.
    if (line.starts_with("T:") && title.empty())
      title = trimmed(line.substr(2, line.find('%') - 2));
    if (!line.starts_with('%')) continue;
    const auto words = split(line.substr(1));
    if (words.size() == 1 && words[0] == "loop") score.loops = true;
    if (words.size() < 2 || words[0] != "peak") continue;
    // A word that is not a number becomes 0, which is above the limit and so gets reported.
    score.peak = asNumber(words[1]).value_or(0);
    if (score.peak > kLoudestPeak) {
      mistakes.add(score.file, number, "the peak must be " + format(kLoudestPeak) + " or lower");
    }
  }
  return title;
}

}  // namespace

std::map<std::string, Score> readScores(const Package& package, Mistakes& mistakes) {
  std::map<std::string, Score> all;
  for (const auto& folder : package.folders()) {
    std::map<std::string, Score> scores;
    for (const auto& path : filesIn(folder, ".abc")) {
      Score score{path.lexically_relative(package.assets).generic_string(), readFile(path)};
      const std::string title = readHeader(score, mistakes);
      if (title.empty()) {
        mistakes.add(score.file, 1, "no T: line names the sound");
      } else if (const auto [other, isNew] = scores.emplace(title, score); !isNew) {
        mistakes.add(score.file, 1, other->second.file + " is also called " + inQuotes(title));
      }
    }
    // merge keeps what is already there, so a title from an earlier folder wins, without a
    // mistake. Only a repeat within one folder is reported.
    all.merge(scores);
  }
  return all;
}

}  // namespace nightlatch::bake
