#pragma once

#include <memory>
#include <string>

namespace nightlatch {

/// Owns an object of a C library.
template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

/// Throws std::runtime_error: "cannot <attempt>", and SDL's reason.
[[noreturn]] void failTo(const std::string& attempt);

/// Takes over what an SDL call has made, or throws if it made nothing.
template <class T>
Handle<T> own(T* made, void (*release)(T*), const std::string& attempt) {
  if (made == nullptr) failTo(attempt);
  return {made, release};
}

}  // namespace nightlatch
