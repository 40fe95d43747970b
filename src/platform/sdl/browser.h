#pragma once

#include <functional>
#include <string>

namespace nightlatch {

/// Hands the link to the system's browser, and returns at once. False if no opener could be
/// started. Otherwise `outcome` hears later, on a thread of its own, whether the opener took the
/// link: false if there is no browser, or it turned the link down.
bool openInBrowser(const std::string& url, std::function<void(bool taken)> outcome);

}  // namespace nightlatch
