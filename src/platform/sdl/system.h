#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace nightlatch {

inline constexpr const char* kAppTitle = "Nightlatch";

/// share/nightlatch: beside the executable in a build tree, or beside its folder once installed.
/// Throws std::runtime_error if it is in neither place.
std::filesystem::path bakedFolder();

/// The user's own folder for this app, made if need be. None if it cannot be, which is logged.
std::optional<std::filesystem::path> saveFolder();

/// Writes one line to the standard error stream.
void logLine(const std::string& line);

/// Logs the message and, where there is a display, shows it until the user dismisses it.
void showFatalError(const std::string& message);

}  // namespace nightlatch
