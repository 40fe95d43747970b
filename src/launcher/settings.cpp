/*
 * Fills in the links left empty, building file URLs for the shipped pages.
 */
#include "launcher/settings.h"

namespace nightlatch {
namespace {

bool safeInUrl(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("/-._~").find(c) != std::string_view::npos;
}

std::string fileUrl(const std::filesystem::path& file) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : std::filesystem::absolute(file).lexically_normal().generic_string()) {
    if (safeInUrl(c)) {
      url += c;
    } else {
      // A plain char may be negative, which would give a bad index into the digits.
      const auto byte = static_cast<unsigned char>(c);
      // A space is 32, so 32 / 16 = 2 and 32 % 16 = 0 give "%20". Characters beyond ASCII are
      // escaped byte by byte.
      url += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return url;
}

}  // namespace

Settings withDefaultLinks(Settings settings, const std::filesystem::path& pages) {
  const auto fallBack = [](std::string& link, std::string standard) {
    if (link.empty()) link = std::move(standard);
  };
  fallBack(settings.moreGamesLink, fileUrl(pages / "games.html"));
  fallBack(settings.privacyLink, fileUrl(pages / "privacy.html"));
  fallBack(settings.ratingLink, "appstream://" + settings.storeAppId);
  // Index 0 belongs to no game and is left as it was given.
  for (int game = 1; game <= kGameCount; ++game) {
    fallBack(settings.my_VIDEO_ID[game],
             fileUrl(pages / numbered("walkthrough", game) / "index.html"));
  }
  return settings;
}

}  // namespace nightlatch
