#pragma once

#include <optional>

#include "platform/services/rating_service.h"

namespace nightlatch {

class Ads;

/// Sets up the rating prompt, counts this launch, and serves every rate button.
class Rating {
 public:
  explicit Rating(Ads& ads);

  /// Does nothing where the service is not supported.
  void showRatingsPageNow();

 private:
  std::optional<RatingService> service_;
};

}  // namespace nightlatch
