#pragma once
// A scratch folder for one fuzz target's run, removed at exit: inputs that the game reads
// from files are written here.

#include <filesystem>
#include <string_view>

namespace fuzz {

/// The folder, made on first use under the system's temporary folder.
const std::filesystem::path& scratchFolder();

/// Writes `bytes` to `path`, making its folder.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace fuzz
