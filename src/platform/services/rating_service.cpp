/*
 * Counts launches in a store and, once enough have gone by, shows a dialog and keeps the answer.
 * The path runs from countLaunch through a delayed showPrompt to a button, which closes the dialog
 * and hands its choice to answer.
 */
#include "platform/services/rating_service.h"

#include <nlohmann/json.hpp>

namespace nightlatch {
namespace {

constexpr const char* kLaunches = "launches";
constexpr const char* kSettled = "settled";

}  // namespace

RatingService::RatingService(Platform& platform, const Library& art, std::string ratingPage,
                             Prompt prompt, Listener listener)
    : LocalService(platform, art),
      store_(platform.stores.open("rating")),
      ratingPage_(std::move(ratingPage)),
      prompt_(std::move(prompt)),
      listener_(std::move(listener)) {}

void RatingService::countLaunch() {
  // Only the key's presence counts, not its value.
  if (store_.read(kSettled) != nullptr) return;
  const Json* saved = store_.read(kLaunches);
  const int before = saved != nullptr && saved->is_number_integer() ? saved->get<int>() : 0;
  // With 5 launches needed, a saved 4 becomes 5 and is due, a saved 900 becomes 6 and is still
  // due, and a saved -3 becomes 1. The count therefore cannot overflow, however often the app
  // starts.
  const int launches = std::clamp(before, 0, prompt_.launchesNeeded) + 1;
  store_.write(kLaunches, launches);
  store_.flush();
  if (launches < prompt_.launchesNeeded) return;
  platform().stage.scheduler().after(*this, prompt_.delaySeconds * 1s, [this] {
    // The network is checked when the delay is over. If it is missing, the count stays as it is,
    // so the next launch is due again.
    if (online()) showPrompt();
    listener_(online() ? Event::Shown : Event::NoNetwork);
  });
}

void RatingService::openRatingPage() { platform().openLink(ratingPage_); }

void RatingService::showPrompt() {
  Clip& dialog = present("ratingPrompt");
  dialog["title"].setText(prompt_.title);
  dialog["message"].setText(prompt_.message);
  const auto offer = [&](Clip& button, const std::string& text, Event choice) {
    button["label"].setText(text);
    button.arm(Gesture::Click, [this, &dialog, choice] {
      dismiss(dialog);
      answer(choice);
    });
  };
  offer(dialog["rate_btn"], prompt_.rate, Event::RateChosen);
  offer(dialog["later_btn"], prompt_.later, Event::LaterChosen);
  offer(dialog["never_btn"], prompt_.never, Event::NeverChosen);
}

void RatingService::answer(Event choice) {
  if (choice == Event::LaterChosen) {
    // With 5 needed and 2 set here, the next launches count 3, 4 and 5, so the third one asks
    // again.
    store_.write(kLaunches, prompt_.launchesAfterLater);
  } else {
    store_.write(kSettled, true);
  }
  store_.flush();
  if (choice == Event::RateChosen) openRatingPage();
  post([this, choice] { listener_(choice); });
}

}  // namespace nightlatch
