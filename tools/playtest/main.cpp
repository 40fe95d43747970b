// Plays the app through its pointer input, without a window. See docs/walkthroughs.md.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <span>
#include <thread>

#include "playtest/bench.h"
#include "playtest/help_page.h"
#include "playtest/keep.h"
#include "playtest/soak.h"
#include "playtest/walk.h"

namespace nightlatch::playtest {
namespace {

/// More would only bury the first.
constexpr std::size_t kFindingsTold = 10;
constexpr std::size_t kLossesTold = 1000;

void tell(const auto& journal) {
  for (const std::string& deed : journal) std::cout << "    " << deed << '\n';
}

// With no shots folder there is no album, and the runner gets empty hooks. If the walk throws, the
// journal is printed and the contact sheet is written from what was gathered so far.
void walkGame(Assets& assets, int game, const std::string& shots) {
  const Walkthrough walkthrough = Walkthrough::ofGame(game);
  Player player(assets, game);
  // Declared outside the try, so that the catch block can still reach it.
  std::optional<Album> album;
  if (!shots.empty()) album.emplace(player, shots, Album::Size::Full);
  try {
    walk(player, walkthrough, album ? album->hooks() : Runner::Hooks{});
  } catch (const std::exception&) {
    tell(player.journal());
    if (album) album->writeContactSheet();
    // A bare throw passes on the same exception, so main prints its text after the journal.
    throw;
  }
  if (album) album->writeContactSheet();
  std::cout << "Game " << game << " walked to its end in " << walkthrough.steps.size()
            << " steps\n";
}

void soakGame(Assets& assets, const SoakPlan& plan) {
  const auto [findings, disturbances] = soak(assets, Walkthrough::ofGame(plan.game), plan);
  if (findings.empty()) {
    std::cout << "Game " << plan.game << " survived " << disturbances << " disturbances in "
              << plan.runs << " runs\n";
    return;
  }
  // The journal here and the repeat command below both come from the first finding, so they tell
  // of the same run.
  std::cout << "The last things done with seed " << findings.front().seed << ":\n";
  tell(findings.front().journal);
  // The span's first(n) needs n to be no more than its size, hence the min: 3 findings print 3
  // lines, 25 print 10.
  for (const Finding& finding :
       std::span(findings).first(std::min(findings.size(), kFindingsTold))) {
    std::cout << "seed " << finding.seed << ": " << finding.fault << '\n';
  }
  // With 3 findings in 200 runs of game 2, the first at seed 17, this reads "3 of 200 runs; repeat
  // with: playtest soak 2 --runs 1 --seed 17".
  throw Failure(std::to_string(findings.size()) + numbered(" of ", plan.runs) +
                numbered(" runs; repeat with: playtest soak ", plan.game) + " --runs 1 --seed " +
                std::to_string(findings.front().seed));
}

void keepGame(Assets& assets, const KeepPlan& plan) {
  const std::vector<Loss> losses = keep(assets, Walkthrough::ofGame(plan.game), plan);
  if (losses.empty()) {
    std::cout << "Game " << plan.game << " kept every step through every way out\n";
    return;
  }
  std::cout << "The last things done before the first loss:\n";
  tell(losses.front().journal);
  for (const Loss& loss : std::span(losses).first(std::min(losses.size(), kLossesTold))) {
    std::cout << loss.fault << '\n';
  }
  // Throwing is what makes the exit status a failure: main turns the exception into EXIT_FAILURE.
  throw Failure(numbered("Game ", plan.game) + numbered(" lost ", static_cast<int>(losses.size())) +
                " times");
}

void writeHelp(Assets& assets, int game, const std::filesystem::path& folder) {
  const Walkthrough walkthrough = Walkthrough::ofGame(game);
  Player player(assets, game);
  Album album(player, folder, Album::Size::Half);
  Runner runner(player, walkthrough);
  runner.hooks = album.hooks();
  // The album hears of the steps through the runner's hooks, so the game has to be played out
  // before album.pages() goes into the page.
  runner.playToEnd();

  std::ofstream page(folder / "index.html");
  page << helpPage(walkthrough.title, album.pages()) << std::flush;
  // A file that did not open leaves the stream failed as well, so this one test, made after the
  // flush, covers both opening and writing.
  if (!page) throw Failure("cannot write into " + folder.string());
  std::cout << "Game " << game << ": a help page of " << album.pages().size() << " steps\n";
}

int run(int argc, char** argv) {
  Assets assets(NIGHTLATCH_BAKED_DIR);
  // hardware_concurrency() may return 0 when the count is unknown, and the max turns that into one
  // thread.
  SoakPlan plan{.threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))};
  std::string folder;

  CLI::App app("Plays the app through its pointer input, without a window.");
  // Exactly one subcommand is taken per call. That lets them share plan and folder: walk's --shots
  // and help's folder write to the same string.
  app.require_subcommand(1);
  // Adds a subcommand with the required game number, and returns it so that the caller can chain
  // options of its own.
  const auto command = [&](const char* name, const char* purpose, Action action) {
    CLI::App* added = app.add_subcommand(name, purpose)->callback(std::move(action));
    added->add_option("game", plan.game, "Its number")
        ->required()
        ->check(CLI::Range(1, kGameCount));
    return added;
  };

  command("walk", "Play a game from the splash to its final page", [&] {
    walkGame(assets, plan.game, folder);
  })->add_option("--shots", folder, "Write each step's pictures and a contact sheet here");

  CLI::App* soaking = command("soak", "Hunt for dead ends: the walkthrough, broken into at random",
                              [&] { soakGame(assets, plan); });
  soaking->add_option("--runs", plan.runs, "How many games to play")->check(CLI::PositiveNumber);
  soaking->add_option("--seed", plan.seed, "Of the first run; the others count on from it");
  soaking->add_option("--jobs", plan.threads, "Runs side by side")->check(CLI::PositiveNumber);

  // The KeepPlan is built inside the callback, which runs once the options are parsed, so it sees
  // the given --jobs and game.
  command("keep", "Hunt for lost progress: every way out, at every moment after each step",
          [&] { keepGame(assets, {.game = plan.game, .threads = plan.threads}); })
      ->add_option("--jobs", plan.threads, "Passes side by side")
      ->check(CLI::PositiveNumber);

  command("help", "Write a game's illustrated help page",
          [&] { writeHelp(assets, plan.game, folder); })
      ->add_option("folder", folder, "For index.html and its pictures")
      ->required();

  app.add_subcommand("bench", "Measure speed and size over every game's walkthrough")
      ->callback([&] { bench(assets, std::cout); });

  // The callbacks run within this parse. The macro handles CLI11's own parse errors and returns
  // their exit code; an exception of another kind from a callback goes on to main.
  CLI11_PARSE(app, argc, argv);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace nightlatch::playtest

int main(int argc, char** argv) {
  try {
    return nightlatch::playtest::run(argc, argv);
  } catch (const std::exception& error) {
    std::cout << "FAILED: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
