#pragma once

#include <functional>
#include <string>

namespace nightlatch {

/// The debug output: takes one line.
using Log = std::function<void(const std::string&)>;

}  // namespace nightlatch
