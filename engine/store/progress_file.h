#pragma once
// The progress table on disk, one row per key. The file is opened, checked and read once;
// after that it is only written, one batch of changes per transaction. It runs on SQLite's
// rollback journal with synchronous=FULL: a transaction is all or nothing, and once commit
// returns it survives the process being killed or the machine losing power. A new file is
// given its table by its first save, inside that save's transaction.

#include "engine/store/sqlite_database.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

using ProgressEntries = std::map<std::string, int, std::less<>>;
/// Changes not yet saved, by key: the value to write, or nullopt to delete the key.
using ProgressChanges = std::map<std::string, std::optional<int>, std::less<>>;

/// What kept a progress file from being used.
enum class ProgressFileProblem {
  None,
  Damaged,      ///< not a database, corrupt, or tables of some other shape: move it aside
  Unavailable,  ///< cannot be opened or written now (permissions, full disk, held by another)
};

struct ProgressFileStatus {
  ProgressFileProblem problem = ProgressFileProblem::None;
  std::string reason;

  bool ok() const { return problem == ProgressFileProblem::None; }
};

class ProgressFile {
 public:
  /// Opens `path` (creating it), checks it and reads every entry into `entries`. Null unless
  /// the status is ok; a read-only file still gives its entries, with Unavailable. Entries
  /// of the wrong type or range are skipped with a warning.
  static std::unique_ptr<ProgressFile> open(const std::filesystem::path& path, ProgressEntries& entries,
                                            ProgressFileStatus& status);

  /// Writes `changes` in one durable transaction: all of them, or none on failure.
  ProgressFileStatus save(const ProgressChanges& changes);

 private:
  ProgressFile() = default;
  sqlite::Status tableExists(bool& exists);
  sqlite::Status prepareWrites();  // needs the table
  sqlite::Status write(const std::string& key, std::optional<int> value);

  std::unique_ptr<sqlite::Database> db_;
  std::unique_ptr<sqlite::Statement> upsert_;  // null until the file has its table
  std::unique_ptr<sqlite::Statement> erase_;
};

}  // namespace engine
