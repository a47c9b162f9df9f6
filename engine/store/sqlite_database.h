#pragma once
// A thin owner of one SQLite connection and its prepared statements. Every value reaches SQL
// through a bound parameter; SQL text is always a literal of the calling code.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine::sqlite {

/// A result code with SQLite's message for it; ok() for SQLITE_OK, SQLITE_ROW and SQLITE_DONE.
struct Status {
  int code = SQLITE_OK;
  std::string message;

  bool ok() const { return code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE; }
  /// The file holds something that is not a sound database (not one at all, or damaged).
  bool isDamagedFile() const { return primary() == SQLITE_NOTADB || primary() == SQLITE_CORRUPT; }
  int primary() const { return code & 0xff; }
};

/// One prepared statement; reset before every use, finalised on destruction.
class Statement {
 public:
  Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  /// Clears earlier bindings and results so the statement can run again.
  void reset();
  /// Binds parameter `index` (1-based) to a copy of `text`, NUL bytes included.
  Status bind(int index, std::string_view text);
  Status bind(int index, std::int64_t value);
  /// Runs one step: SQLITE_ROW while rows come, SQLITE_DONE at the end, an error otherwise.
  Status step();

  std::string columnText(int column) const;
  std::int64_t columnInt(int column) const;
  int columnType(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_;
};

/// One open connection. Opening is lazy in SQLite: a file that is not a database shows itself
/// at the first statement that reads it, not here.
class Database {
 public:
  /// Opens `file` for reading and writing, creating it when absent.
  static Status open(const std::filesystem::path& file, std::unique_ptr<Database>& out);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  /// Runs SQL text that takes no parameters (pragmas, schema, transaction control).
  Status exec(const char* sql);
  /// Prepares `sql`; `out` is set only when it succeeds.
  Status prepare(const char* sql, std::unique_ptr<Statement>& out);
  /// The file was opened read-only (it or its folder is write-protected).
  bool isReadOnly() const;
  /// Closing leaves the write-ahead log as it is, for the next open to read, instead of
  /// copying it into the file first (a checkpoint: two disk syncs).
  void keepWriteAheadLogOnClose();

 private:
  explicit Database(sqlite3* db) : db_(db) {}

  sqlite3* db_;
};

}  // namespace engine::sqlite
