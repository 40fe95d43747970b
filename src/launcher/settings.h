#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "launcher/game_contract.h"

namespace nightlatch {

/// What is fixed at build time. A service whose identifiers are empty is not supported; an empty
/// link means the page that ships with the app.
struct Settings {
  std::string bta;                 ///< the banner advert's unit
  std::string ita;                 ///< the interstitial advert's unit
  std::string android_app_id;      ///< the video adverts' application
  std::string android_video_zone;  ///< the video adverts' zone
  std::string storeAppId;          ///< the app in its store, for the rating prompt

  std::string moreGamesLink;
  std::string privacyLink;
  /// Empty: the entry for `storeAppId` in the system's software centre.
  std::string ratingLink;
  /// The walkthrough link of game n, at index n.
  std::array<std::string, kGameCount + 1> my_VIDEO_ID;
};

/// From the CMake cache variables that src/launcher/CMakeLists.txt declares.
Settings buildSettings();

/// Fills in the empty links; the shipped pages lie in the folder `pages`.
Settings withDefaultLinks(Settings settings, const std::filesystem::path& pages);

}  // namespace nightlatch
