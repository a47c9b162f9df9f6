/*
 * Renames a damaged database and its journals to one shared, unused backup name.
 * moveAsideDamagedFile asks freeBackupName for a name, moves the main file first and then each
 * journal that exists, keeping its suffix. A name counts as unused only if the journal names built
 * from it are unused too.
 */
#include "engine/store/damaged_file_backup.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <string_view>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kJournalSuffixes{"-journal", "-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

// Looks at the link itself and not its target, so a dangling symlink still counts as taken and is
// not replaced by a rename.
bool isPresent(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// A name is free only when neither it nor any of its journal names is taken, so that two
// backups never mix their files.
bool isFree(const std::filesystem::path& candidate) {
  if (isPresent(candidate)) return false;
  for (std::string_view suffix : kJournalSuffixes) {
    if (isPresent(withSuffix(candidate, suffix))) return false;
  }
  return true;
}

std::string utcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(now));
}

}  // namespace

std::filesystem::path freeBackupName(const std::filesystem::path& file) {
  std::string base = file.filename().string() + ".corrupt-" + utcStamp();
  // Backups made within the same second share a stamp; the second one gets "-2" after it, the
  // third "-3".
  for (int attempt = 1;; ++attempt) {
    std::filesystem::path candidate = file.parent_path() / (attempt == 1 ? base : fmt::format("{}-{}", base, attempt));
    if (isFree(candidate)) return candidate;
  }
}

FileBackup moveAsideDamagedFile(const std::filesystem::path& file) {
  std::filesystem::path backup = freeBackupName(file);
  std::error_code error;
  std::filesystem::rename(file, backup, error);
  // Nothing has moved yet, so the journals stay beside the file they belong to.
  if (error) return {{}, error.message()};
  for (std::string_view suffix : kJournalSuffixes) {
    std::filesystem::path journal = withSuffix(file, suffix);
    if (!isPresent(journal)) continue;
    std::filesystem::rename(journal, withSuffix(backup, suffix), error);
    // The main file has already moved, so backup and error are both set here.
    if (error) return {backup, fmt::format("{} could not follow it: {}", journal.string(), error.message())};
  }
  return {backup, {}};
}

}  // namespace engine
