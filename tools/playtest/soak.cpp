#include "playtest/soak.h"

#include <atomic>
#include <map>
#include <thread>

#include "playtest/mischief.h"
#include "playtest/runner.h"

namespace nightlatch::playtest {
namespace {

/// In a run, on average and at most.
constexpr double kUsualBreaks = 8;
constexpr int kMostBreaks = 16;

/// How many moments each step takes when nothing disturbs it.
using Lengths = std::map<const Step*, int>;

Lengths measureSteps(Assets& assets, const Walkthrough& walkthrough, int game) {
  Lengths lengths;
  int moments = 0;
  Player player(assets, game);
  Runner runner(player, walkthrough);
  player.hooks.moment = [&] { ++moments; };
  runner.hooks.beginning = [&](const Step&) { moments = 0; };
  runner.hooks.finished = [&](const Step& step) { lengths[&step] = moments; };
  runner.playToEnd();
  return lengths;
}

/// Thrown through the runner, which starts over afterwards and trusts nothing that it knew.
struct Break {};

class Run {
 public:
  Run(Assets& assets, const Walkthrough& walkthrough, const Lengths& lengths, int game,
      std::uint32_t seed)
      : player_(assets, game),
        runner_(player_, walkthrough),
        lengths_(lengths),
        dice_(seed),
        seed_(seed) {
    runner_.hooks.beginning = [this](const Step& step) { planBreak(step); };
    player_.hooks.moment = [this] { passMoment(); };
  }

  SoakResult play() {
    try {
      while (!reachesEnd()) breakIn();
      checkLog();
      return {{}, disturbances_};
    } catch (const std::exception& error) {
      const std::deque<std::string>& journal = player_.journal();
      return {{{seed_, error.what(), {journal.begin(), journal.end()}}}, disturbances_};
    }
  }

 private:
  bool reachesEnd() {
    try {
      runner_.playToEnd();
      return true;
    } catch (const Break&) {
      return false;
    }
  }

  /// By step rather than by time, or one long puzzle would get all the attention.
  void planBreak(const Step& step) {
    if (momentsToBreak_ > 0 || breaks_ == kMostBreaks) return;
    if (!dice_.chance(kUsualBreaks / static_cast<double>(lengths_.size()))) return;
    const auto length = lengths_.find(&step);
    momentsToBreak_ = 1 + dice_.below(length != lengths_.end() ? length->second : 1);
  }

  void passMoment() {
    checkBar();
    if (momentsToBreak_ > 0 && --momentsToBreak_ == 0 && player_.inPlay()) throw Break{};
  }

  /// One disturbance may come hard on the heels of another.
  void breakIn() {
    ++breaks_;
    do {
      ++disturbances_;
      disturb(player_, dice_);
    } while (player_.inPlay() && dice_.chance(0.3));
  }

  /// A save that the game itself refuses is progress lost, though a new game can still be won.
  void checkLog() {
    for (const std::string& line : player_.session().log) {
      if (line.starts_with("Store ")) throw Failure(line);
    }
  }

  void checkBar() {
    if (player_.session().hostedGame() == nullptr) return;
    const std::vector<int>& held = player_.game().record().array;
    for (const int item : held) {
      if (std::ranges::count(held, item) > 1) throw Failure(numbered("held twice: item ", item));
    }
  }

  Player player_;
  Runner runner_;
  const Lengths& lengths_;
  Dice dice_;
  std::uint32_t seed_;
  int momentsToBreak_ = 0;
  int breaks_ = 0;
  int disturbances_ = 0;
};

}  // namespace

SoakResult soak(Assets& assets, const Walkthrough& walkthrough, const SoakPlan& plan) {
  // This also loads all the art, so that the threads only read `assets`.
  const Lengths lengths = measureSteps(assets, walkthrough, plan.game);

  std::vector<SoakResult> results(plan.runs);
  std::atomic<int> next = 0;
  const auto work = [&] {
    for (int run = next++; run < plan.runs; run = next++) {
      results[run] = Run(assets, walkthrough, lengths, plan.game, plan.seed + run).play();
    }
  };
  std::vector<std::jthread> workers;
  while (std::ssize(workers) < plan.threads) workers.emplace_back(work);
  workers.clear();

  SoakResult total;
  for (const SoakResult& result : results) {
    total.findings.insert(total.findings.end(), result.findings.begin(), result.findings.end());
    total.disturbances += result.disturbances;
  }
  return total;
}

}  // namespace nightlatch::playtest
