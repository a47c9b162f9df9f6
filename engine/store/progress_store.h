#pragma once
// The player's saved progress: a persistent map from key to integer, kept in
// `<data dir>/progress.db`.
//
// Reads and writes work on memory and are visible at once. flush() makes every write since
// the last flush durable, in one transaction: once it returns, the values survive the process
// being killed at any moment. Writes not yet flushed are flushed when the store is destroyed,
// which the runtime does last on a normal quit; a killed process loses them, and only them.
//
// The store never stops the game. A file that is not a sound progress database is renamed to
// `progress.db.corrupt-<time>` (a warning names both paths) and play starts from defaults on a
// fresh file. A file that cannot be opened or written leaves the store in memory for the
// session, with an error in the log. Keys are plain data: they reach SQL only as bound values.

#include "engine/core/runtime.h"
#include "engine/store/progress_file.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

/// The store's file name inside the data directory.
inline constexpr std::string_view kProgressFileName = "progress.db";

class ProgressStore : public Service {
 public:
  /// A store in memory only: starts empty, saves nothing (tests, and headless runs without a
  /// data directory).
  ProgressStore();
  /// Opens `file`, creating it when absent (an empty path gives a store in memory). Never
  /// throws; faults are logged as above.
  explicit ProgressStore(std::filesystem::path file);
  /// The runtime's store: `<dataDir>/progress.db` of its options, or memory when dataDir is empty.
  explicit ProgressStore(Runtime& runtime);
  /// Flushes what is not yet flushed.
  ~ProgressStore() override;
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  /// True when `key` holds a value.
  bool hasKey(std::string_view key) const;
  /// The value of `key`, or `defaultValue` when the key is absent.
  int getInt(std::string_view key, int defaultValue) const;
  /// Sets `key` to `value`; readable at once, durable at the next flush.
  void setInt(std::string_view key, int value);
  /// Removes `key` (for QA scripts); durable at the next flush.
  void deleteKey(std::string_view key);
  /// Saves every change since the last flush in one durable transaction. On failure the
  /// changes are kept, logged, and tried again at the next flush.
  void flush();

  /// True while changes reach a file; false in memory, by choice or after a fault.
  bool isPersistent() const { return disk_ != nullptr; }
  /// The file the store was opened on; empty for a store made in memory.
  const std::filesystem::path& file() const { return file_; }
  /// Every key and value, in key order (for debug dumps and scripts).
  const ProgressEntries& entries() const { return values_; }

 private:
  void open();
  bool startFreshFile(const std::string& damage, ProgressEntries& freshEntries);
  bool resaveAfterDamage(const std::string& damage);
  void keepInMemory(const std::string& reason);

  std::filesystem::path file_;
  std::unique_ptr<ProgressFile> disk_;
  ProgressEntries values_;
  ProgressChanges unflushed_;
};

/// Opens `<dataDir>/progress.db` and installs it as the runtime's store, in place of any
/// earlier one (an earlier store flushes as it goes).
ProgressStore& openProgressStore(Runtime& runtime, const std::filesystem::path& dataDir);

}  // namespace engine
