/*
 * Chooses the content folder from candidates in order of precedence. Only the compiled-in one is
 * checked on disk, so a wrong environment value is returned as it is, not passed over.
 */
#include "app/launch/content_directory.h"

#include <cstdlib>
#include <system_error>

namespace app {

std::filesystem::path findContentDirectory(const char* fromEnvironment, const std::filesystem::path& compiledIn,
                                           const std::filesystem::path& executableDir) {
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  std::error_code error;
  if (!compiledIn.empty() && std::filesystem::is_directory(compiledIn, error)) return compiledIn;
  return executableDir / "content";
}

std::filesystem::path executableDirectory(const char* argv0) {
  std::error_code error;
  // On Linux this link names the running program; where it cannot be read, argv0 is made absolute
  // against the working directory instead.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", error);
  return self.parent_path();
}

std::filesystem::path contentDirectoryForThisBuild(const std::filesystem::path& executableDir) {
  return findContentDirectory(std::getenv("RAMPAGE_CONTENT_DIR"), RAMPAGE_CONTENT_DIR, executableDir);
}

}  // namespace app
