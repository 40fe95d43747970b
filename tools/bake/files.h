#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nightlatch::bake {

std::string readFile(const std::filesystem::path& path);
/// All or nothing, also while another process writes the same file.
void writeFile(const std::filesystem::path& path, std::string_view contents);
/// At any depth, sorted. None if there is no such folder.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                           std::string_view extension);
/// A file name that stands for `contents`.
std::string digest(std::string_view contents);

}  // namespace nightlatch::bake
