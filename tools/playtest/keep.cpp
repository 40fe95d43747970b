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

/// Thrown through the runner, which then starts over and finds its way back into the game: what is
/// left of the step would make no sense after a way out.
struct Left {};

class Pass {
 public:
  /// With no way out, the pass kills the app after each step instead, once it is at rest, and
  /// notes in `traced` the steps that say only what may be done, such as reading a clue, and yet
  /// leave a trace in the save.
  Pass(Assets& assets, const Walkthrough& walkthrough, int game, std::optional<WayOut> firstWay,
       Duration moment, std::set<std::size_t>& traced)
      : player_(assets, game),
        walkthrough_(walkthrough),
        runner_(player_, walkthrough),
        firstWay_(firstWay),
        moment_(moment),
        traced_(traced) {
    runner_.hooks.played = [this](const Step& step) { leaveAfter(step); };
    runner_.hooks.finished = [this](const Step& step) { killAfter(step); };
  }

  std::vector<Loss> play() {
    for (;;) {
      try {
        runner_.playToEnd();
        return std::move(losses_);
      } catch (const Left&) {
        continue;
      } catch (const std::exception& error) {
        note(error.what());
        return std::move(losses_);
      }
    }
  }

 private:
  static bool isReadable(const Step& step) {
    return !step.done.empty() && holdsIn(Json::object(), step.done).has_value();
  }
  /// Steps whose trace a save can hold.
  bool isKept(const Step& step) const {
    return isReadable(step) && (step.achieves || traced_.contains(index(step)));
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
      // Once the game is won its save is done with, and cleared.
      if (!told && player_.inPlay() && player_.game().once && savedNow(step) == false) {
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
    if (!player_.inPlay() || !player_.game().once || !take(way)) return;
    enterGame(player_);
    player_.settle();
    // The final page has forgotten every flag: the game was won.
    if (!player_.onFinalPage() && !runner_.holds(step.done)) {
      note(where(step) + ": " + nameOf(way) + " " + std::to_string(moment_ / 1ms) +
           " ms after its last press loses it");
    }
    throw Left{};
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
    if (firstWay_ || !player_.inPlay()) return;
    if (!step.achieves && isReadable(step) && runner_.holds(step.done)) {
      traced_.insert(index(step));
    }
    if (!isKept(step) || tried(step)) return;
    player_.restart();
    enterGame(player_);
    player_.settle();
    if (!player_.onFinalPage() && !runner_.holds(step.done)) {
      note(where(step) + ": a kill at rest after it loses it");
      throw Left{};
    }
  }

  Player player_;
  const Walkthrough& walkthrough_;
  Runner runner_;
  std::optional<WayOut> firstWay_;
  Duration moment_;
  std::set<std::size_t>& traced_;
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
  std::set<std::size_t> traced;
  results.back() = Pass(assets, walkthrough, plan.game, std::nullopt, 0ms, traced).play();

  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t pass = next++; pass < passes.size(); pass = next++) {
      results[pass] =
          Pass(assets, walkthrough, plan.game, passes[pass].firstWay, passes[pass].moment, traced)
              .play();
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
