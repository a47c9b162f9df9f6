#pragma once
// Where the game's scenes and prefabs are found.

#include <filesystem>

namespace app {

/// The first of: `fromEnvironment` ($RAMPAGE_CONTENT_DIR) when set and not empty; the source
/// tree's content folder this build was made from, `compiledIn`, when it exists; `content`
/// next to the executable. The result may not exist; the caller says so.
std::filesystem::path findContentDirectory(const char* fromEnvironment, const std::filesystem::path& compiledIn,
                                           const std::filesystem::path& executableDir);

/// The folder of the running executable (`argv0`'s folder when the system does not say).
std::filesystem::path executableDirectory(const char* argv0);

/// findContentDirectory with this process's environment and this build's source tree.
std::filesystem::path contentDirectoryForThisBuild(const std::filesystem::path& executableDir);

}  // namespace app
