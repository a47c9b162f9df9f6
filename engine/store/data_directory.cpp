/*
 * Picks the data directory by trying the candidates in turn, then makes sure it exists.
 * chooseDataDirectory only works out the path; resolveDataDirectory builds on it and creates the
 * folder. Failure leaves as a DataDirectoryError, thrown by choose when nothing names a directory
 * and by resolveDataDirectory when the disk refuses.
 */
#include "engine/store/data_directory.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

std::optional<std::filesystem::path> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

std::filesystem::path choose(const std::filesystem::path& override) {
  if (!override.empty()) return override;
  if (auto own = variable("RAMPAGE_DATA_DIR")) return *own;
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (auto xdg = variable("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / kDataFolderName;
  if (auto home = variable("HOME")) return *home / ".local" / "share" / kDataFolderName;
  throw DataDirectoryError(
      "no data directory: HOME is not set; set RAMPAGE_DATA_DIR or give a data directory on the command line");
}

}  // namespace

std::filesystem::path chooseDataDirectory(const std::filesystem::path& override) {
  std::error_code error;
  // A relative override or RAMPAGE_DATA_DIR is accepted and taken from the working directory:
  // "save/../data" started in /tmp becomes /tmp/data.
  std::filesystem::path directory = std::filesystem::absolute(choose(override), error).lexically_normal();
  if (error) directory = choose(override).lexically_normal();
  // "/data/" and "/data" are one directory; keep the form that joins cleanly.
  return directory.has_filename() ? directory : directory.parent_path();
}

std::filesystem::path resolveDataDirectory(const std::filesystem::path& override) {
  std::filesystem::path directory = chooseDataDirectory(override);
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    throw DataDirectoryError(fmt::format("cannot create data directory {}: {}", directory.string(), error.message()));
  }
  // Symlinks are followed, so a link to a directory is accepted.
  if (!std::filesystem::is_directory(directory, error)) {
    throw DataDirectoryError(fmt::format("data directory {} exists but is not a directory", directory.string()));
  }
  return directory;
}

}  // namespace engine
