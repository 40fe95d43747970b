#include "playtest/bench.h"

#include <unistd.h>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <nlohmann/json.hpp>

#include "games/all_games.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/system.h"
#include "platform/store/folder_disk.h"
#include "playtest/frame_timer.h"
#include "playtest/runner.h"
#include "playtest/wayfinding.h"

namespace nightlatch::playtest {
namespace {

using Clock = std::chrono::steady_clock;

struct Budget {
  const char* what;
  double most;
  const char* unit;
};

constexpr Budget kFirstFrame{"first frame", 300, "ms"};
constexpr Budget kViews{"views, 95th percentile", 33, "ms"};
constexpr Budget kViewsAlmostAll{"views, 99th percentile", 16, "ms"};
/// Far less than a player looks at a view before the next tap.
constexpr Budget kReadying{"readying ahead, 99th", 300, "ms"};
/// Of one core, by the threads that ready ahead.
constexpr Budget kReadyingWork{"readying, processor, 99th", 300, "ms"};
constexpr Budget kViewsThatWaited{"views that waited to decode", 0, "views"};
constexpr Budget kFrames{"frames, 99th percentile", 16, "ms"};
/// A save is written behind the app's thread: the frame that makes it only hands it over.
constexpr Budget kSavingFrames{"frames that save, 99th", 16, "ms"};
constexpr Budget kHandingOver{"handing a save over, 99th", 16, "ms"};
/// Until then a kill would lose the move that made it.
constexpr Budget kSaveOnDisk{"a save on disk, 99th", 100, "ms"};
constexpr Budget kStillView{"still view, of one core", 1, "%"};
constexpr Budget kBakedFiles{"baked files", 6, "MiB"};
constexpr Budget kPictures{"decoded pictures, peak", 96, "MiB"};

constexpr double kMebibyte = 1 << 20;
constexpr Duration kWarmUp = 1s;
constexpr Duration kStillTime = 4s;

class Report {
 public:
  explicit Report(std::ostream& out) : out_(out) { out_ << std::fixed << std::setprecision(1); }

  void section(std::string title) {
    section_ = std::move(title);
    out_ << section_ << std::endl;
  }

  void figure(const Budget& budget, double value) {
    const bool over = value > budget.most;
    out_ << "  " << std::left << std::setw(26) << budget.what << std::right << std::setw(6) << value
         << " of " << budget.most << ' ' << budget.unit << (over ? "  OVER\n" : "\n");
    if (over) overruns_ += (overruns_.empty() ? "" : "; ") + section_ + ": " + budget.what;
  }

  void figure(const Budget& budget, const Timings& timings, int percent) {
    figure(budget, timings.percentile(percent).count());
    out_ << "      " << timings.count() << " timed; median " << timings.percentile(50).count()
         << ", worst " << timings.percentile(100).count() << " (after " << timings.placeOfWorst()
         << ")\n";
  }

  /// The median of each part of a view's time.
  void breakdown(const FrameTimer::Parts& parts) {
    const auto median = [](const Timings& timings) {
      return timings.count() == 0 ? 0.0 : timings.percentile(50).count();
    };
    out_ << "      median view: scripts " << median(parts.scripts) << ", draw list "
         << median(parts.drawList) << ", pictures " << median(parts.pictures)
         << ", texts and halos " << median(parts.sprites) << ", painting " << median(parts.painting)
         << ", presenting " << median(parts.presenting) << ", foreseeing "
         << median(parts.foresight) << " ms\n";
  }

  void places(const std::vector<std::string>& places) {
    for (const std::string& place : places) out_ << "      after " << place << '\n';
  }

  void conclude() const {
    if (!overruns_.empty()) throw Failure("over budget: " + overruns_);
    out_ << "Every figure is within its budget\n";
  }

 private:
  std::ostream& out_;
  std::string section_;
  std::string overruns_;
};

/// Of all threads, since the process began.
Milliseconds processorTime() { return Milliseconds(1000.0 * std::clock() / CLOCKS_PER_SEC); }

/// Music is always mixed, and never heard. Returns whether there is a display.
bool chooseDrivers() {
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (!display) setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return display;
}

/// The share of one core that the app's own event loop takes in the game's first room, with the
/// music playing and the countdown ticking.
double stillLoad(Assets& assets, int game, Window& window) {
  Player player(assets, game);
  enterGame(player);
  player.settle();
  Session& session = player.session();
  SdlDevice device(logLine);
  if (session.device.music) device.playMusic(*session.device.music);

  Milliseconds before{};
  Milliseconds used{};
  session.launcher().after(kWarmUp, [&] { before = processorTime(); });
  session.launcher().after(kWarmUp + kStillTime, [&] {
    used = processorTime() - before;
    device.exit();
  });
  runEventLoop(session.platform(), window, device);
  if (used == Milliseconds{}) throw Failure("the window was closed");
  return used / kStillTime;
}

struct SaveTimes {
  /// On the app's thread: the values into the store, and the store to its writer.
  Timings handing;
  /// On the writer's: to the disk, and lasting there.
  Timings landing;
};

/// Makes each save again in a real folder, as the app does, and times both halves of it.
SaveTimes replaySaves(const std::vector<std::string>& saves) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("nightlatch-bench-" + std::to_string(getpid()));
  SaveTimes times;
  const auto timed = [](Timings& timings, const auto& work) {
    const auto start = Clock::now();
    work();
    timings.add(Clock::now() - start, "");
  };
  {
    FolderDisk disk(folder);
    Stores stores(disk, logLine);
    stores.writeInBackground();
    Store& background = stores.open("background");
    Store plain(disk, logLine, "plain");
    for (const std::string& save : saves) {
      const Json values = Json::parse(save);
      timed(times.handing, [&] {
        for (const auto& [key, value] : values.items()) background.write(key, value);
        background.flushSoon();
      });
      for (const auto& [key, value] : values.items()) plain.write(key, value);
      timed(times.landing, [&] { plain.flush(); });
    }
  }
  std::filesystem::remove_all(folder);
  return times;
}

double bytesIn(const std::filesystem::path& folder) {
  double bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) bytes += file.file_size();
  return bytes;
}

/// With a sound device, the effects and the music go to SDL's, which mixes them unheard.
/// Returns how many views waited to decode.
std::size_t timeWalkthrough(Assets& assets, const Walkthrough& walkthrough, int game,
                            Window& window, Report& report, bool sound) {
  Player player(assets, game);
  std::optional<SdlDevice> speaker;
  if (sound) {
    speaker.emplace(logLine);
    speaker->openAudio();
    player.session().device.speaker = &*speaker;
  }
  const FrameTimer timer(player, window);
  Runner runner(player, walkthrough);
  runner.playToEnd();
  player.session().device.speaker = nullptr;
  report.figure(kViews, timer.views(), 95);
  report.figure(kViewsAlmostAll, timer.views(), 99);
  report.breakdown(timer.viewParts());
  report.figure(kViewsThatWaited, static_cast<double>(timer.viewsThatWaited().size()));
  report.places(timer.viewsThatWaited());
  report.figure(kFrames, timer.frames(), 99);
  report.figure(kReadying, timer.readying(), 99);
  report.figure(kReadyingWork, timer.readyingWork(), 99);
  report.figure(kSavingFrames, timer.saving(), 99);
  const SaveTimes saves = replaySaves(timer.saves());
  report.figure(kHandingOver, saves.handing, 99);
  report.figure(kSaveOnDisk, saves.landing, 99);
  return timer.viewsThatWaited().size();
}

}  // namespace

void bench(Assets& assets, std::ostream& out) {
  // No clock of ours ran while the program and its libraries were loaded.
  const auto launched = Clock::now() - processorTime();
  const bool display = chooseDrivers();
  Window window(assets.folder());
  window.show(Session(assets).stage());
  const Milliseconds firstFrame = Clock::now() - launched;

  Report report(out);
  report.section(display
                     ? "Start"
                     : "Start (no display: nothing is presented, and no still view is measured)");
  report.figure(kFirstFrame, firstFrame.count());

  const GameTable games = allGames();
  int benched = 0;
  std::size_t waited = 0;
  for (int game = 1; game <= kGameCount; ++game) {
    if (!games[game]) continue;
    ++benched;
    const Walkthrough walkthrough = Walkthrough::ofGame(game);
    const std::string name = numbered("Game ", game);
    report.section(name + ", without a sound device");
    waited += timeWalkthrough(assets, walkthrough, game, window, report, false);
    report.section(name + ", with one");
    waited += timeWalkthrough(assets, walkthrough, game, window, report, true);
    // Without a display SDL cannot sleep until an event, and polls instead.
    if (display) report.figure(kStillView, 100 * stillLoad(assets, game, window));
    report.figure(kBakedFiles, bytesIn(assets.folder() / numbered("Game", game)) / kMebibyte);
  }

  report.section(numbered("All ", benched) + " games in a row");
  report.figure(kPictures, window.peakPictureBytes() / kMebibyte);
  report.figure(kViewsThatWaited, static_cast<double>(waited));
  report.conclude();
}

}  // namespace nightlatch::playtest
