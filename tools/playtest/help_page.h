#pragma once

#include <string>
#include <vector>

#include "playtest/album.h"

namespace nightlatch::playtest {

/// The page that a game's walkthrough button opens, for the folder that holds the album's pictures.
std::string helpPage(const std::string& title, const std::vector<Album::Page>& pages);

}  // namespace nightlatch::playtest
