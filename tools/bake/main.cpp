/*
 * Offers three commands, check, preview and build, of which exactly one must be given. Options are
 * bound by reference to variables in run, and CLI11 calls the chosen command's callback as the
 * last step of parsing, so the work itself happens inside CLI11_PARSE. What the commands find
 * wrong gathers in one Mistakes object, which run prints to stderr and turns into the exit status.
 * A standard exception that is not a CLI11 parse error ends in main, as a single line and a
 * failure.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "bake/build.h"
#include "bake/compiler.h"
#include "bake/encode.h"
#include "bake/files.h"
#include "bake/preview.h"
#include "bake/score.h"

namespace nightlatch::bake {
namespace {

void print(const Mistakes& mistakes, std::string_view prefix = {}) {
  for (const std::string& line : mistakes.lines()) std::cerr << prefix << line << '\n';
}

// The options keep references to `package`, so it has to outlive parsing. All the commands can
// share one, since only one of them runs. The command returned belongs to `app`.
CLI::App& addCommand(CLI::App& app, const std::string& name, const std::string& description,
                     Package& package) {
  CLI::App& command = *app.add_subcommand(name, description);
  command.add_option("assets", package.assets, "The assets folder")->required();
  command.add_option("package", package.name, "A folder in it: launcher, Game1, ...")->required();
  return command;
}

void addPreviewOptions(CLI::App& command, PreviewOptions& options) {
  command.add_option("subjects", options.subjects, "id, id:frame, id:label; a+b overlays")
      ->required();
  command.add_flag("--hits", options.outlineHitAreas, "Outline the hit areas");
  command.add_option("--columns", options.columns, "Of a sheet")->check(CLI::PositiveNumber);
  command.add_option("--zoom", options.zoom, "Enlarge about the middle")
      ->check(CLI::PositiveNumber);
  command.add_option("--background", options.background, "A colour, or none");
  command.add_flag_callback(
      "--centre", [&options] { options.focus = {}; }, "Put the origin in the middle");
  command.add_option_function<std::string>(
      "--at", [&options](const std::string& text) { options.focus = parsePoint(text); },
      "X,Y: put this point in the middle");
  command.add_option_function<std::string>(
      "--size",
      [&options](const std::string& text) {
        const auto sides = split(text, "x");
        // One number alone serves as both front and back, so "64" means 64 by 64. Fractions round
        // up: "99.5x40" gives 100 by 40.
        if (sides.empty()) throw BadValue("--size wants WIDTHxHEIGHT");
        options.width = static_cast<int>(std::ceil(parsePositive(sides.front())));
        options.height = static_cast<int>(std::ceil(parsePositive(sides.back())));
      },
      "WIDTHxHEIGHT of each picture, in pixels");
  // Each --set takes just one argument, which is split at its commas: "a=2,b=idle" makes two
  // choices. Without allow_extra_args(false), a vector option would go on to swallow the subjects
  // that follow it.
  command
      .add_option_function<std::vector<std::string>>(
          "--set",
          [&options](const std::vector<std::string>& choices) {
            for (const std::string& choice : choices) {
              const auto parts = split(choice, "=");
              if (parts.size() != 2) throw BadValue("--set wants name=frame");
              // A name given twice keeps its last frame.
              options.choices[parts[0]] = parts[1];
            }
          },
          "name=frame,...: show these nested clips on these frames")
      ->delimiter(',')
      ->allow_extra_args(false);
}

// Drawings and scores report into the same set, so one run shows the mistakes of both. Printing
// them is left to run.
void runCheck(const Package& package, Mistakes& mistakes) {
  const Sources sources(package);
  Compiler(sources, mistakes).checkEverything();
  readScores(package, mistakes);
  if (mistakes.empty()) std::cout << package.name << ": no mistakes\n";
}

void runPreview(const Package& package, const PreviewOptions& options,
                const std::filesystem::path& out, Mistakes& mistakes) {
  const Sources sources(package);
  // Kept apart from `mistakes`, so a file that cannot be read is announced as left out but does
  // not make the command fail.
  Mistakes unreadable;
  sources.reportUnreadable(unreadable);
  print(unreadable, "left out: ");
  // The picture is written even if preview reported mistakes; the exit status still shows failure
  // then.
  writeFile(out, encodePng(preview(sources, options, mistakes)));
}

void runBuild(const Package& package, const BuildOptions& options, Mistakes& mistakes) {
  const BuildReport report = build(package, options, mistakes);
  // Prints no summary over mistakes; run lists them once this returns.
  if (!mistakes.empty()) return;
  std::cout << package.name << ": " << report.pictures << " pictures and " << report.sounds
            << " sounds, " << report.baked << " of them new\n";
}

int run(int argc, char** argv) {
  CLI::App app("Bakes SVG and ABC into pictures, hit masks, timelines and sounds.");
  app.require_subcommand(1);
  Package package;
  Mistakes mistakes;
  // For preview this is the only source of the job count, while build lets --jobs override it.
  const unsigned cores = std::thread::hardware_concurrency();

  addCommand(app, "check", "Report every mistake", package).callback([&] {
    runCheck(package, mistakes);
  });

  PreviewOptions previewOptions;
  previewOptions.jobs = cores;
  std::filesystem::path png;
  CLI::App& previewCommand = addCommand(app, "preview", "Render symbols to a PNG", package);
  previewCommand.add_option("--out", png, "The PNG to write")->required();
  addPreviewOptions(previewCommand, previewOptions);
  // Captured by reference because the options are still empty here; by the time the callback runs,
  // parsing has filled them.
  previewCommand.callback([&] { runPreview(package, previewOptions, png, mistakes); });

  BuildOptions buildOptions{.out = {}, .cache = {}, .jobs = cores};
  CLI::App& buildCommand = addCommand(app, "build", "Bake what the package exports", package);
  buildCommand.add_option("--out", buildOptions.out, "The folder to fill")->required();
  buildCommand.add_option("--cache", buildOptions.cache, "Where to keep results for next time");
  buildCommand.add_option("--jobs", buildOptions.jobs, "How many to bake at a time");
  buildCommand.callback([&] { runBuild(package, buildOptions, mistakes); });

  // On a bad command line, or for --help, the macro returns from run with CLI11's own exit code,
  // and nothing below is reached.
  CLI11_PARSE(app, argc, argv);
  print(mistakes);
  return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace nightlatch::bake

int main(int argc, char** argv) {
  try {
    return nightlatch::bake::run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "bake: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
