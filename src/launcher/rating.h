#pragma once

#include <optional>

#include "platform/services/rating_service.h"

namespace nightlatch {

class Ads;

/// Sets up the rating prompt, counts this launch, and serves every rate button.
class Rating {
 public:
  explicit Rating(Ads& ads);

  /// Makes a button open the rating page. Where the service is not supported it could do nothing,
  /// and is hidden instead.
  void wire(Clip& button, Gesture gesture);

 private:
  std::optional<RatingService> service_;
};

}  // namespace nightlatch
