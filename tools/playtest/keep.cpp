#include "playtest/keep.h"

#include <array>
#include <atomic>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>

#include "playtest/runner.h"
#include "playtest/wayfinding.h"

namespace nightlatch::playtest {
namespace {

using namespace std::chrono_literals;

enum class WayOut { Back, Home, Background };
constexpr std::array kWaysOut{WayOut::Back, WayOut::Home, WayOut::Background};

const char* nameOf(WayOut way) {
  switch (way) {
    case WayOut::Back:
      return "back";
    case WayOut::Home:
      return "home";
    case WayOut::Background:
      return "the background and a kill";
  }
  return "";
}

/// After the last press, to past the longest animation that ends a step.
constexpr std::array kMoments{0ms, 50ms, 100ms, 200ms, 300ms, 500ms, 800ms, 1200ms, 2200ms, 6000ms};

/// Whether the save holds the condition; none if it speaks of what no save holds.
std::optional<bool> holdsIn(const Json& save, const Condition& condition) {
  const auto isSo = [&save](const Fact& fact) -> std::optional<bool> {
    switch (fact.kind) {
      case Fact::Kind::Flag: {
        const auto value = save.find(fact.name);
        if (value == save.end()) return false;
        return value->is_boolean() ? value->get<bool>()
                                   : value->is_number() && value->get<double>() != 0;
      }
      case Fact::Kind::Holds: {
        const auto held = save.find("array");
        return held != save.end() && held->is_array() &&
               std::ranges::count(*held, Json(fact.item)) > 0;
      }
      case Fact::Kind::Shows:
      case Fact::Kind::End:
        break;
    }
    return std::nullopt;
  };
  for (const std::vector<Fact>& clause : condition.clauses) {
    bool any = false;
    for (const Fact& fact : clause) {
      const std::optional<bool> so = isSo(fact);
      if (!so) return std::nullopt;
      any = any || *so != fact.negated;
    }
    if (!any) return false;
  }
  return true;
}

/// Thrown through the runner, which then starts over and finds its way back into the game.
struct Lost {};

class Pass {
 public:
  /// With no way out, the pass kills the app after each step instead, once it is at rest.
  Pass(Assets& assets, const Walkthrough& walkthrough, int game, std::optional<WayOut> firstWay,
       Duration moment)
      : player_(assets, game),
        walkthrough_(walkthrough),
        runner_(player_, walkthrough),
        firstWay_(firstWay),
        moment_(moment) {
    runner_.hooks.played = [this](const Step& step) { leaveAfter(step); };
    runner_.hooks.finished = [this](const Step& step) { killAfter(step); };
  }

  std::vector<Loss> play() {
    for (;;) {
      try {
        runner_.playToEnd();
        return std::move(losses_);
      } catch (const Lost&) {
        continue;
      } catch (const std::exception& error) {
        note(error.what());
        return std::move(losses_);
      }
    }
  }

 private:
  /// Steps whose save can be read: those that leave a trace in the state record alone.
  static bool isKept(const Step& step) {
    return step.achieves && !step.done.empty() && holdsIn(Json::object(), step.done).has_value();
  }

  bool tried(const Step& step) { return !tried_.insert(&step).second; }

  std::string where(const Step& step) const {
    return numbered("step ", static_cast<int>(index(step)) + 1) + numbered(" (line ", step.line) +
           ")";
  }
  std::size_t index(const Step& step) const {
    return static_cast<std::size_t>(&step - walkthrough_.steps.data());
  }

  void note(const std::string& fault) {
    const std::deque<std::string>& journal = player_.journal();
    losses_.push_back({fault, {journal.begin(), journal.end()}});
  }

  /// The save that a kill now would leave.
  std::optional<bool> savedNow(const Step& step) {
    const Session& session = player_.session();
    const auto file = session.disk.files.find(player_.game().design().store + ".json");
    if (file == session.disk.files.end()) return false;
    if (file->second != savedText_) {
      savedText_ = file->second;
      saved_ = Json::parse(savedText_);
    }
    return holdsIn(saved_, step.done);
  }

  /// Waits for the moment, making sure that a kill would keep the step all along.
  void waitWatchingTheSave(const Step& step) {
    bool told = false;
    for (Duration waited = 0ms;; waited += Player::kTick) {
      if (!told && savedNow(step) == false && player_.inPlay()) {
        told = true;
        note(where(step) + ": a kill " + std::to_string(waited / 1ms) +
             " ms after its last press would lose it");
      }
      if (waited >= moment_) break;
      player_.wait(Player::kTick);
    }
  }

  void leaveAfter(const Step& step) {
    if (!firstWay_ || !isKept(step) || !player_.inPlay() || tried(step)) return;
    waitWatchingTheSave(step);
    const WayOut way =
        kWaysOut[(index(step) + static_cast<std::size_t>(*firstWay_)) % kWaysOut.size()];
    if (!player_.inPlay() || !take(way)) return;
    enterGame(player_);
    player_.settle();
    if (!runner_.holds(step.done)) {
      note(where(step) + ": " + nameOf(way) + " " + std::to_string(moment_ / 1ms) +
           " ms after its last press loses it");
      throw Lost{};
    }
  }

  /// Whether the way out was open.
  bool take(WayOut way) {
    switch (way) {
      case WayOut::Back: {
        const Overlay* open = player_.game().overlays().top();
        for (const std::string& path : {open != nullptr ? open->closer : std::string("Down_btn"),
                                        std::string("Down_btn"), std::string("next_bg")}) {
          if (player_.canTap(path)) {
            player_.tap(path);
            return true;
          }
        }
        return false;
      }
      case WayOut::Home:
        if (!player_.canTap("hm_btn")) return false;
        player_.tap("hm_btn");
        player_.waitToTap("launcher.HomeMc.hmeyes_Btn");
        player_.tap("launcher.HomeMc.hmeyes_Btn");
        return true;
      case WayOut::Background:
        player_.background();
        player_.restart();
        return true;
    }
    return false;
  }

  void killAfter(const Step& step) {
    if (firstWay_ || !isKept(step) || !player_.inPlay() || tried(step)) return;
    player_.restart();
    enterGame(player_);
    player_.settle();
    if (!runner_.holds(step.done)) {
      note(where(step) + ": a kill at rest after it loses it");
      throw Lost{};
    }
  }

  Player player_;
  const Walkthrough& walkthrough_;
  Runner runner_;
  std::optional<WayOut> firstWay_;
  Duration moment_;
  std::set<const Step*> tried_;
  std::vector<Loss> losses_;
  std::string savedText_;
  Json saved_;
};

}  // namespace

std::vector<Loss> keep(Assets& assets, const Walkthrough& walkthrough, const KeepPlan& plan) {
  struct Plan {
    std::optional<WayOut> firstWay;
    Duration moment;
  };
  std::vector<Plan> passes;
  for (const Duration moment : kMoments) {
    for (const WayOut way : kWaysOut) passes.push_back({way, moment});
  }
  // The kills at rest come first, alone: they also load all the art, so that the threads only
  // read `assets`.
  std::vector<std::vector<Loss>> results(passes.size() + 1);
  results.back() = Pass(assets, walkthrough, plan.game, std::nullopt, 0ms).play();

  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t pass = next++; pass < passes.size(); pass = next++) {
      results[pass] =
          Pass(assets, walkthrough, plan.game, passes[pass].firstWay, passes[pass].moment).play();
    }
  };
  std::vector<std::jthread> workers;
  while (std::ssize(workers) < plan.threads) workers.emplace_back(work);
  workers.clear();

  std::vector<Loss> losses;
  for (std::vector<Loss>& result : results) {
    for (Loss& loss : result) losses.push_back(std::move(loss));
  }
  return losses;
}

}  // namespace nightlatch::playtest
