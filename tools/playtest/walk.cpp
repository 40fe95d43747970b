/*
 * Plays a walkthrough to its final page and on into a new game, while an inspector looks on. The
 * inspector measures clips as the player aims at them, and after a finished step looks through the
 * item bar and checks the record. A broken rule ends the walk at once, whereas clips that are too
 * small are gathered and thrown as one failure at the end.
 */
#include "playtest/walk.h"

#include <set>

#include "playtest/reach.h"
#include "playtest/wayfinding.h"

namespace nightlatch::playtest {
namespace {

constexpr int kLeastSide = 48;
constexpr int kLeastDenseSide = 40;

/// Watches a walk for what makes a game awkward, rather than impossible.
class Inspector {
 public:
  explicit Inspector(Player& player) : player_(player) {
    player_.hooks.aiming = [this](const Clip& clip) { measure(clip); };
  }
  // The hook captures `this`, so it must be gone before the inspector is.
  ~Inspector() { player_.hooks.aiming = nullptr; }

  void begin(const Step& step) { step_ = &step; }

  /// Whenever the bar is fuller than ever before, looks at both of its ends.
  void lookThroughBar() {
    const std::vector<int> held = player_.game().record().array;
    // As the mark starts at 0, an empty bar returns here and front() and back() have an item to
    // give.
    if (held.size() <= mostHeld_) return;
    mostHeld_ = held.size();
    player_.bringIntoView(held.back());
    player_.bringIntoView(held.front());
  }

  /// The rules that a save is held to must hold in play, or they would mend a sound save.
  void checkRules() {
    if (!player_.inPlay()) return;
    GameRecord::Mends mends;
    // A mend counts as a fault here, even where the rules report none.
    const std::optional<std::string> fault = player_.game().record().keepRules(mends);
    if (fault) throw Failure("the record breaks its rules: " + *fault);
    if (!mends.empty()) throw Failure("the record breaks its rules: " + mends.front());
  }

  void report() const {
    std::string list;
    for (const std::string& line : tooSmall_) list += (list.empty() ? "" : "; ") + line;
    if (!list.empty()) throw Failure("too small for a finger: " + list);
  }

 private:
  bool isDenseCell(const Clip& clip) {
    const auto taps = [&](const Move& move) {
      // Compares the clips themselves, so a clip that the dense step's moves do not name is still
      // held to the larger size.
      return std::ranges::any_of(move.clips,
                                 [&](auto& path) { return player_.find(path) == &clip; });
    };
    return step_ != nullptr && step_->dense && std::ranges::any_of(step_->moves, taps);
  }

  void measure(const Clip& clip) {
    const HitArea area = hitAreaOf(clip);
    if (area.atLeast(isDenseCell(clip) ? kLeastDenseSide : kLeastSide)) return;
    const auto whole = [](double length) { return std::to_string(std::lround(length)); };
    // The set names a clip once, however often it is aimed at with the same size.
    tooSmall_.insert(clip.path() + " (" + whole(area.box.width) + " x " + whole(area.box.height) +
                     ", surface " + whole(area.surface) + ")");
  }

  Player& player_;
  const Step* step_ = nullptr;
  std::size_t mostHeld_ = 0;
  std::set<std::string> tooSmall_;
};

void playAgain(Player& player) {
  player.tap("again_btn");
  enterGame(player);
  // The first view may pass the player straight on, as to an introduction.
  const View* first = player.game().navigation().view(GameContract::kFirstView);
  const std::string start = first != nullptr && first->passesOn() ? first->passOn.to : first->label;
  if (player.game().label() != start || !player.game().record().array.empty()) {
    throw Failure("playing again does not start a new game");
  }
}

}  // namespace

void walk(Player& player, const Walkthrough& walkthrough, const Runner::Hooks& watcher) {
  Inspector inspector(player);
  Runner runner(player, walkthrough);
  runner.hooks = {
      .beginning =
          [&](const Step& step) {
            inspector.begin(step);
            if (watcher.beginning) watcher.beginning(step);
          },
      .finished =
          [&](const Step& step) {
            // The watcher comes first, so it hears of the step even if the inspection then throws.
            if (watcher.finished) watcher.finished(step);
            inspector.lookThroughBar();
            inspector.checkRules();
          },
      .scene = watcher.scene,
  };
  runner.playToEnd();
  playAgain(player);
  // Comes last, to cover what was aimed at while starting again.
  inspector.report();
}

}  // namespace nightlatch::playtest
