#pragma once

#include "platform/services/local_service.h"

namespace nightlatch {

/// Asks for a rating with the symbol `ratingPrompt`. It counts launches, and remembers a final
/// answer, in the store "rating".
class RatingService : public LocalService {
 public:
  struct Prompt {
    std::string title;
    std::string message;
    std::string rate;
    std::string later;
    std::string never;
    int delaySeconds = 0;        ///< from the launch to the prompt
    int launchesNeeded = 0;      ///< the count at which it shows
    int launchesAfterLater = 0;  ///< what "later" sets the count back to
  };

  enum class Event { Shown, NoNetwork, RateChosen, LaterChosen, NeverChosen };

  using Listener = std::function<void(Event)>;

  static bool supported(const std::string& application) { return !application.empty(); }

  RatingService(Platform& platform, const Library& art, std::string ratingPage, Prompt prompt,
                Listener listener);

  /// The prompt follows if it is due.
  void countLaunch();
  void openRatingPage();

 private:
  void showPrompt();
  void answer(Event choice);

  Store& store_;
  std::string ratingPage_;
  Prompt prompt_;
  Listener listener_;
};

}  // namespace nightlatch
