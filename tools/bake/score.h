#pragma once

#include <map>
#include <string>

#include "bake/sources.h"

namespace nightlatch::bake {

/// An ABC file of one tune.
struct Score {
  /// From the assets folder down.
  std::string file;
  std::string text;
  /// `% loop`: music, which ends where it begins.
  bool loops = false;
  /// `% peak -9`: how loud its loudest moment is, in decibels below full scale.
  double peak = -6;
};

/// By linkage name, which is the tune's title. A package's own tune replaces the kit's.
std::map<std::string, Score> readScores(const Package& package, Mistakes& mistakes);

}  // namespace nightlatch::bake
