/*
 * Keeps analytics events as rows of an SQLite table, numbered in the order they were appended.
 * Opening checks the file, replaces a damaged one once, then prepares the statements that
 * appending, reading, deleting and counting reuse. A reader takes the oldest rows and passes the
 * last sequence it handled to removeThrough.
 */
#include "engine/analytics/analytics_queue.h"

#include "engine/core/log.h"
#include "engine/store/damaged_file_backup.h"

namespace engine {
namespace {

// The write-ahead log lets the sender read while the game appends; FULL makes every commit
// reach the disk before it returns.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS events (sequence INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL);";

sqlite::Status openChecked(const std::filesystem::path& file, std::unique_ptr<sqlite::Database>& db) {
  sqlite::Status status = sqlite::Database::open(file, db);
  if (!status.ok()) return status;
  status = db->exec(kSchema);
  // Creating a table that already exists reads none of its rows, so this count walks the table to
  // bring damage out now, while open can still replace the file.
  if (status.ok()) status = db->exec("SELECT count(*) FROM events;");
  // Closes the connection first, as the caller may be about to move the file.
  if (!status.ok()) db.reset();
  return status;
}

}  // namespace

std::unique_ptr<AnalyticsQueue> AnalyticsQueue::open(const std::filesystem::path& file, std::string& error) {
  std::unique_ptr<AnalyticsQueue> queue(new AnalyticsQueue());
  sqlite::Status status = openChecked(file, queue->db_);
  if (status.isDamagedFile()) {
    FileBackup moved = moveAsideDamagedFile(file);
    if (!moved.error.empty()) {
      error = "it is damaged (" + status.message + ") and could not be moved aside: " + moved.error;
      return nullptr;
    }
    logWarning("analytics queue {} was damaged ({}); kept it as {} and started a fresh one", file.string(),
               status.message, moved.backup.string());
    // One retry only: a second failure falls through to the error return below.
    status = openChecked(file, queue->db_);
  }
  if (status.ok()) queue->db_->keepWriteAheadLogOnClose();
  if (status.ok()) status = queue->prepareAll();
  if (!status.ok()) {
    error = status.message;
    return nullptr;
  }
  return queue;
}

sqlite::Status AnalyticsQueue::prepareAll() {
  // Preparing needs the events table, so this runs after the schema.
  for (auto [sql, statement] : {
           std::pair{"INSERT INTO events (body) VALUES (?1);", &insert_},
           std::pair{"SELECT sequence, body FROM events ORDER BY sequence LIMIT ?1;", &select_},
           std::pair{"DELETE FROM events WHERE sequence <= ?1;", &removeThrough_},
           std::pair{"DELETE FROM events WHERE sequence IN (SELECT sequence FROM events ORDER BY sequence LIMIT ?1);",
                     &dropOldest_},
           std::pair{"SELECT count(*) FROM events;", &count_},
       }) {
    sqlite::Status status = db_->prepare(sql, *statement);
    if (!status.ok()) return status;
  }
  return {};
}

sqlite::Status AnalyticsQueue::append(const std::string& body) {
  // SQLite refuses new bindings on a statement that has been stepped and not reset.
  insert_->reset();
  insert_->bind(1, body);
  return insert_->step();
}

std::vector<QueuedEvent> AnalyticsQueue::oldest(int limit) {
  std::vector<QueuedEvent> events;
  select_->reset();
  // A negative limit means no limit to SQLite; all() relies on that with -1.
  select_->bind(1, static_cast<std::int64_t>(limit));
  while (select_->step().code == SQLITE_ROW) events.push_back({select_->columnInt(0), select_->columnText(1)});
  return events;
}

// AUTOINCREMENT never reuses a number, so later events stay out of reach: with rows 4, 5 and 6,
// removeThrough(5) leaves 6.
sqlite::Status AnalyticsQueue::removeThrough(std::int64_t sequence) {
  removeThrough_->reset();
  removeThrough_->bind(1, sequence);
  return removeThrough_->step();
}

// Counts rows, not sequence numbers, so gaps don't matter. Zero deletes nothing, but a negative
// count would lift the limit and empty the queue.
sqlite::Status AnalyticsQueue::dropOldest(std::int64_t count) {
  dropOldest_->reset();
  dropOldest_->bind(1, count);
  return dropOldest_->step();
}

std::int64_t AnalyticsQueue::size() {
  count_->reset();
  std::int64_t rows = count_->step().code == SQLITE_ROW ? count_->columnInt(0) : 0;
  count_->reset();  // ends the read, so the sender's deletes are not held up
  return rows;
}

}  // namespace engine
