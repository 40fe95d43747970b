/*
 * Reads, writes, lists and names files, with an exception when reading or writing fails.
 */
#include "bake/files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace nightlatch::bake {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void writeFile(const std::filesystem::path& path, std::string_view contents) {
  // With this flag GLib writes a temporary file and renames it over the target, so a reader finds
  // either the old contents or the new.
  if (!g_file_set_contents_full(path.c_str(), contents.data(), std::ssize(contents),
                                G_FILE_SET_CONTENTS_CONSISTENT, 0666, nullptr)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                           std::string_view extension) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting keeps results the same from run to run.
  std::ranges::sort(files);
  return files;
}

std::string digest(std::string_view contents) {
  g_autofree gchar* sum =
      g_compute_checksum_for_string(G_CHECKSUM_SHA256, contents.data(), std::ssize(contents));
  // 24 of the 64 hexadecimal digits, 96 bits, keep names short while a clash stays very unlikely.
  return std::string(sum, 24);
}

}  // namespace nightlatch::bake
