#pragma once

#include <string>

namespace nightlatch {

/// Hands the link to the system's browser. False if there is none, or it turns the link down.
bool openInBrowser(const std::string& url);

}  // namespace nightlatch
