#pragma once

#include <memory>

namespace nightlatch {

/// Whatever starts a delay, a tween or a drag. What it started never runs once it is gone, so
/// callbacks may hold plain references to it.
class Owner {
 public:
  /// Expires with the owner.
  using Token = std::weak_ptr<const void>;

  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  Token token() const { return life_; }
  bool alive() const { return life_ != nullptr; }

 protected:
  /// Ends everything it owns ahead of its destruction.
  void endLife() { life_.reset(); }

 private:
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace nightlatch
