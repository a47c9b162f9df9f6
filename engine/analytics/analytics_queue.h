#pragma once
// The analytics events not yet delivered, in `<data dir>/analytics.db` beside the progress
// store: one row per event, in the order they happened. An append is one durable
// transaction (write-ahead log, synchronous=FULL): once it returns, the event survives the
// process being killed. The log is not folded back into the file when the queue closes: the
// events are already safe in it, the next open reads it, and the exit saves the two disk
// syncs that folding costs (SQLite folds it anyway once it reaches 1,000 pages). The sender
// reads the oldest rows on a connection of its own and deletes them once the collector has
// taken them. A damaged file is moved aside with its log, never overwritten.

#include "engine/store/sqlite_database.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr const char* kAnalyticsFileName = "analytics.db";

struct QueuedEvent {
  std::int64_t sequence = 0;
  std::string body;  ///< the event's JSON text
};

class AnalyticsQueue {
 public:
  /// Opens (creating) the queue at `file`; null, with the reason in `error`, when it cannot.
  static std::unique_ptr<AnalyticsQueue> open(const std::filesystem::path& file, std::string& error);

  /// Appends one event durably.
  sqlite::Status append(const std::string& body);
  /// The oldest `limit` events, oldest first.
  std::vector<QueuedEvent> oldest(int limit);
  /// Every event, oldest first.
  std::vector<QueuedEvent> all() { return oldest(-1); }
  /// Deletes every event up to and including `sequence`.
  sqlite::Status removeThrough(std::int64_t sequence);
  /// Deletes the `count` oldest events.
  sqlite::Status dropOldest(std::int64_t count);
  std::int64_t size();

 private:
  AnalyticsQueue() = default;
  sqlite::Status prepareAll();

  std::unique_ptr<sqlite::Database> db_;
  std::unique_ptr<sqlite::Statement> insert_;
  std::unique_ptr<sqlite::Statement> select_;
  std::unique_ptr<sqlite::Statement> removeThrough_;
  std::unique_ptr<sqlite::Statement> dropOldest_;
  std::unique_ptr<sqlite::Statement> count_;
};

}  // namespace engine
