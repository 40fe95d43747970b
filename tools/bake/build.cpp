/*
 * Bakes a package into a library folder. Symbols and scores are read first, then their pictures
 * and sounds are baked in parallel into a cache, and last the files and their index are published.
 * Mistakes gather in one list, and the build stops if there are any before baking or before
 * publishing, so `out` is then left as it was. A symbol's position in the table ties its export,
 * its index entry and its picture together.
 */
#include "bake/build.h"

#include <mutex>
#include <regex>

#include "bake/compiler.h"
#include "bake/encode.h"
#include "bake/files.h"
#include "bake/oven.h"
#include "bake/scratch_folder.h"
#include "bake/symbol_table.h"
#include "platform/display/baked_format.h"
#include "platform/parallel.h"

namespace nightlatch::bake {
namespace {

using Json = nlohmann::json;

/// Returns their positions in the table, by name.
Json addExports(const Sources& sources, SymbolTable& table, Mistakes& mistakes) {
  Compiler compiler(sources, mistakes);
  Json exports = Json::object();
  for (const Element* symbol : sources.exports(mistakes)) {
    const auto timeline = compiler.timeline(*symbol);
    // Only a game's timeline is known to stand where the stage is; code places the others.
    const Sights sights = symbol->get("id") == "game" ? Sights(*timeline) : Sights();
    exports[symbol->get("id")] = table.add(*timeline, sights);
  }
  return exports;
}

/// Bakes the pictures and sounds, and enters them in the index.
void bakeAll(const SymbolTable& table, const std::map<std::string, Score>& scores, Oven& oven,
             unsigned jobs, Json& index, Mistakes& mistakes) {
  // Guards only the list of mistakes, which the tasks share. Each task writes its result to an
  // entry of its own.
  std::mutex reporting;
  std::vector<std::function<void()>> tasks;
  for (const auto& [name, score] : scores) {
    // The entry is made here, before any task runs, because adding keys to the index from several
    // threads would be a race. References to earlier entries stay valid as more are added.
    tasks.push_back([&, &tune = score, &entry = index["sounds"][name]] {
      try {
        entry = oven.sound(tune);
      } catch (const BadValue& error) {
        const std::lock_guard lock(reporting);
        mistakes.add(tune.file, 1, error.what());
      }
    });
  }
  for (const auto& [position, drawing] : table.drawings()) {
    tasks.push_back([&oven, &source = drawing, &entry = index["symbols"][position]["picture"]] {
      entry = oven.picture(source);
    });
  }
  runInParallel(tasks, jobs);
}

std::set<std::string> filesNamedIn(const Json& index) {
  std::set<std::string> files;
  for (const Json& file : index["sounds"]) files.insert(file.get<std::string>());
  for (const Json& symbol : index["symbols"]) {
    // A symbol may have no picture, or a picture without a file, and then adds nothing.
    if (symbol.contains("picture") && symbol["picture"].contains("file")) {
      files.insert(symbol["picture"]["file"].get<std::string>());
    }
  }
  return files;
}

/// In an order that leaves a whole library in `out` at every moment.
void publish(const Json& index, const std::filesystem::path& cache,
             const std::filesystem::path& out) {
  std::filesystem::create_directories(out);
  const std::set<std::string> files = filesNamedIn(index);
  for (const std::string& file : files) {
    // A file that is already there is not compared, so a name must always stand for the same
    // contents.
    if (!std::filesystem::exists(out / file)) writeFile(out / file, readFile(cache / file));
  }
  // Written after the files it names and before the old ones go, so neither the old index nor the
  // new one ever points to a missing file.
  writeFile(out / kLibraryIndex, gzipped(index.dump()));
  // 24 hex digits, a dot and an extension. Files with other names are left alone.
  const std::regex bakedName(R"([0-9a-f]{24}\.\w+)");
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    const std::string file = entry.path().filename();
    const bool baked = std::regex_match(file, bakedName);
    if (baked && !files.contains(file)) std::filesystem::remove(entry);
  }
}

}  // namespace

BuildReport build(const Package& package, const BuildOptions& options, Mistakes& mistakes) {
  const Sources sources(package);
  sources.reportUnreadable(mistakes);
  SymbolTable table;
  const Json exports = addExports(sources, table, mistakes);
  const auto scores = readScores(package, mistakes);
  // The report is then empty, so the caller has to look at the mistakes to tell this from a build
  // with nothing in it.
  if (!mistakes.empty()) return {};

  // Must live until publish() is done: without a cache folder in the options, the baked files are
  // copied from here.
  const ScratchFolder scratch;
  Oven oven(options.cache.empty() ? scratch.path() : options.cache);
  Json index{{"symbols", table.symbols()}, {"exports", exports}, {"sounds", Json::object()}};
  bakeAll(table, scores, oven, options.jobs, index, mistakes);
  if (!mistakes.empty()) return {};

  publish(index, oven.cache(), options.out);
  return {static_cast<int>(table.drawings().size()), static_cast<int>(scores.size()),
          oven.bakedCount()};
}

}  // namespace nightlatch::bake
