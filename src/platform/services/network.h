#pragma once

#include <algorithm>
#include <optional>

#include "platform/services/device.h"

namespace nightlatch {

/// Whether some interface is active. None if the machine lists no interfaces at all.
inline std::optional<bool> networkActive(const Device& device) {
  const auto interfaces = device.networkInterfaces();
  if (!interfaces || interfaces->empty()) return std::nullopt;
  return std::ranges::any_of(*interfaces, &NetworkInterface::active);
}

}  // namespace nightlatch
