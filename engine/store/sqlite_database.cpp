/*
 * Wraps SQLite's C calls so that their failures come back as Status values. A Database opens the
 * connection and prepares Statements, which borrow its handle; a caller then resets, binds, steps
 * and reads columns, in that order. Statements must be destroyed before their Database.
 */
#include "engine/store/sqlite_database.h"

namespace engine::sqlite {
namespace {
// A second game started at the same time may hold the file for the length of one commit.
constexpr int kBusyWaitMilliseconds = 2000;

Status statusOf(sqlite3* db, int code) {
  Status status{code, {}};
  // Copied at once, because the next call on the connection may replace SQLite's message.
  if (!status.ok()) status.message = sqlite3_errmsg(db);
  return status;
}
}  // namespace

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset keeps bound values; once cleared, a parameter left unbound reads as NULL.
  sqlite3_clear_bindings(statement_);
}

Status Statement::bind(int index, std::string_view text) {
  // A null pointer would bind SQL NULL, not the empty text.
  const char* bytes = text.data() != nullptr ? text.data() : "";
  return statusOf(db_, sqlite3_bind_text64(statement_, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Status Statement::bind(int index, std::int64_t value) {
  return statusOf(db_, sqlite3_bind_int64(statement_, index, value));
}

Status Statement::step() { return statusOf(db_, sqlite3_step(statement_)); }

std::string Statement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // Read the length after the text: asking for the text may convert the value first.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

std::int64_t Statement::columnInt(int column) const { return sqlite3_column_int64(statement_, column); }

// Ask before columnText, whose conversion can make the type undefined; columnInt gives 0 for NULL.
int Statement::columnType(int column) const { return sqlite3_column_type(statement_, column); }

Status Database::open(const std::filesystem::path& file, std::unique_ptr<Database>& out) {
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still yields a connection, so its message is copied before the close
    // frees it.
    Status failure{code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    sqlite3_close(db);
    return failure;
  }
  // Errors now carry detail that Status::primary() masks off: SQLITE_CORRUPT_INDEX is 779, and 779
  // & 0xff = 11, SQLITE_CORRUPT.
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyWaitMilliseconds);
  out.reset(new Database(db));
  return {};
}

// sqlite3_close refuses with SQLITE_BUSY while a statement is not finalised.
Database::~Database() { sqlite3_close(db_); }

Status Database::exec(const char* sql) { return statusOf(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

Status Database::prepare(const char* sql, std::unique_ptr<Statement>& out) {
  sqlite3_stmt* statement = nullptr;
  Status result = statusOf(db_, sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr));
  // Blank or comment-only SQL succeeds without a statement, leaving `out` untouched despite an ok
  // status.
  if (result.ok() && statement != nullptr) out = std::make_unique<Statement>(db_, statement);
  return result;
}

bool Database::isReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

void Database::keepWriteAheadLogOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

}  // namespace engine::sqlite
