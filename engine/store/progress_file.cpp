/*
 * Loads a progress database once and then writes batches of changes to it. open checks the file,
 * reads its rows and prepares the write statements; save runs each batch inside one transaction. A
 * null upsert_ is the sign that the table does not exist yet, and the first save then creates both
 * table and statements. SQLite failures are sorted into Damaged, on which ProgressStore moves the
 * file aside, and Unavailable, on which it leaves the file where it is.
 */
#include "engine/store/progress_file.h"

#include "engine/core/log.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS progress (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* kHasTable = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'progress'";
constexpr const char* kReadAll = "SELECT key, value FROM progress";
// One statement serves both new and existing keys, so save need not know which keys are already in
// the file.
constexpr const char* kUpsert =
    "INSERT INTO progress (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kErase = "DELETE FROM progress WHERE key = ?1";

// While opening, a plain SQL error means the file holds tables this game did not make.
ProgressFileStatus openFailure(const sqlite::Status& status) {
  // For example, a progress table without a value column makes preparing kReadAll fail with
  // SQLITE_ERROR, which is reported as Damaged.
  bool damaged = status.isDamagedFile() || status.primary() == SQLITE_ERROR;
  return {damaged ? ProgressFileProblem::Damaged : ProgressFileProblem::Unavailable, status.message};
}

// Walks the whole file, so damage shows now and not at some later save.
ProgressFileStatus checkIntegrity(sqlite::Database& db) {
  std::unique_ptr<sqlite::Statement> check;
  sqlite::Status status = db.prepare("PRAGMA quick_check", check);
  if (status.ok()) status = check->step();
  if (!status.ok()) return openFailure(status);
  // A sound file yields the single row "ok"; otherwise the rows describe problems, and the first
  // is enough for the log.
  std::string verdict = check->columnText(0);
  if (verdict == "ok") return {};
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
  return {ProgressFileProblem::Damaged, "integrity check failed: " + verdict};
}

// SQLite does not enforce column types, so an INTEGER column can still hold text. The type is
// checked before columnInt, which would convert such text to a number. 2147483648 fits SQLite's 64
// bits but not a 32-bit int, so it is refused and not cut down by the later cast.
bool holdsInt(const sqlite::Statement& row, int column) {
  if (row.columnType(column) != SQLITE_INTEGER) return false;
  std::int64_t value = row.columnInt(column);
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

sqlite::Status readEntries(sqlite::Database& db, const std::filesystem::path& path, ProgressEntries& out) {
  std::unique_ptr<sqlite::Statement> read;
  sqlite::Status status = db.prepare(kReadAll, read);
  // Runs until step gives something other than a row; that last status, the normal end or an
  // error, is what the caller gets.
  while (status.ok() && (status = read->step()).code == SQLITE_ROW) {
    std::string key = read->columnText(0);
    if (!holdsInt(*read, 1)) {
      logWarning("progress file {}: key \"{}\" does not hold a whole number in range; it reads as absent",
                 path.string(), key);
      continue;
    }
    out[key] = static_cast<int>(read->columnInt(1));
  }
  return status;
}

}  // namespace

std::unique_ptr<ProgressFile> ProgressFile::open(const std::filesystem::path& path, ProgressEntries& entries,
                                                 ProgressFileStatus& status) {
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<ProgressFile> file(new ProgressFile());
  sqlite::Status opened = sqlite::Database::open(path, file->db_);
  if (!opened.ok()) {
    status = {ProgressFileProblem::Unavailable, opened.message};
    return nullptr;
  }
  sqlite::Database& db = *file->db_;
  status = checkIntegrity(db);
  if (!status.ok()) return nullptr;
  // Rows gather here first, so an error halfway through reading leaves the caller's entries
  // untouched.
  ProgressEntries loaded;
  if (db.isReadOnly()) {
    readEntries(db, path, loaded);  // what can be read is still the player's progress
    entries = std::move(loaded);
    status = {ProgressFileProblem::Unavailable, "the file is read-only"};
    return nullptr;
  }
  // This also turns a file left in WAL mode back to a rollback journal.
  sqlite::Status ready = db.exec("PRAGMA journal_mode = DELETE");
  if (ready.ok()) ready = db.exec("PRAGMA synchronous = FULL");
  bool hasTable = false;
  if (ready.ok()) ready = file->tableExists(hasTable);
  // A new file gets its table in its first save's transaction: opening writes nothing, so
  // a launch waits for no disk sync before it has progress to keep.
  if (ready.ok() && hasTable) ready = file->prepareWrites();
  // Without the table this is skipped, and the file opens with no entries.
  if (ready.ok() && hasTable) ready = readEntries(db, path, loaded);
  if (!ready.ok()) {
    status = openFailure(ready);
    return nullptr;
  }
  entries = std::move(loaded);
  return file;
}

sqlite::Status ProgressFile::tableExists(bool& exists) {
  std::unique_ptr<sqlite::Statement> query;
  sqlite::Status status = db_->prepare(kHasTable, query);
  if (status.ok()) status = query->step();
  exists = status.code == SQLITE_ROW;
  // Finding no row is an answer and not a failure, so it comes back as ok with exists false.
  return exists || status.code == SQLITE_DONE ? sqlite::Status{} : status;
}

sqlite::Status ProgressFile::prepareWrites() {
  sqlite::Status status = db_->prepare(kUpsert, upsert_);
  if (status.ok()) status = db_->prepare(kErase, erase_);
  return status;
}

ProgressFileStatus ProgressFile::save(const ProgressChanges& changes) {
  // Noted before prepareWrites fills upsert_, because the failure path must know whether this call
  // created the table.
  const bool creating = upsert_ == nullptr;
  // IMMEDIATE takes the write lock at once, so another process holding it shows up here and not
  // partway through the batch.
  sqlite::Status status = db_->exec("BEGIN IMMEDIATE");
  if (status.ok() && creating) status = db_->exec(kSchema);
  // Must follow kSchema: SQLite can compile these statements only once the table exists.
  if (status.ok() && creating) status = prepareWrites();
  for (auto it = changes.begin(); status.ok() && it != changes.end(); ++it) status = write(it->first, it->second);
  if (status.ok()) status = db_->exec("COMMIT");
  if (status.ok()) return {};
  db_->exec("ROLLBACK");  // fails harmlessly when BEGIN failed or SQLite already rolled back
  if (creating) {
    // The table went with the transaction: the next save makes it again.
    upsert_.reset();
    erase_.reset();
  }
  // Unlike openFailure, this does not add plain SQL errors to the damaged cases.
  return {status.isDamagedFile() ? ProgressFileProblem::Damaged : ProgressFileProblem::Unavailable, status.message};
}

// A key with 5 is inserted or updated to 5; a key with nullopt is deleted, and deleting a key that
// has no row still succeeds.
sqlite::Status ProgressFile::write(const std::string& key, std::optional<int> value) {
  sqlite::Statement& statement = value ? *upsert_ : *erase_;
  // The statements are reused for the whole batch, and SQLite refuses new bindings on one that has
  // been stepped and not reset.
  statement.reset();
  sqlite::Status status = statement.bind(1, key);
  if (status.ok() && value) status = statement.bind(2, std::int64_t{*value});
  if (status.ok()) status = statement.step();
  return status;
}

}  // namespace engine
