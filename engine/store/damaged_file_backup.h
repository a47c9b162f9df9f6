#pragma once
// Keeping a damaged save file out of the way without losing it: the player's progress may
// still be recoverable by hand, so the file is renamed, never deleted or overwritten.

#include <filesystem>
#include <string>

namespace engine {

struct FileBackup {
  std::filesystem::path backup;  ///< where the file went; empty when it could not be moved
  std::string error;             ///< why it could not be moved
};

/// The first free name `<file>.corrupt-<UTC time>` (then -2, -3, ...) beside `file`.
std::filesystem::path freeBackupName(const std::filesystem::path& file);

/// Moves `file` to a free backup name, with the journal files SQLite keeps beside it
/// (-journal, -wal, -shm) so that none is later applied to a fresh file of the same name.
FileBackup moveAsideDamagedFile(const std::filesystem::path& file);

}  // namespace engine
