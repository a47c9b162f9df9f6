#pragma once
// The log's file sink: appends every line, with its local time and level, to a file in the
// data directory ("2025-01-31 18:04:05.123 [warning] ..."), flushed line by line so that a
// crash or a kill loses nothing already said.

#include "engine/core/log.h"

#include <cstdio>
#include <filesystem>

namespace engine {

/// The file the app writes the log to, inside the data directory.
inline constexpr const char* kLogFileName = "game.log";

class LogFile {
 public:
  /// Opens `path` for appending (creating it) and starts receiving lines at `threshold` or
  /// above. When the file cannot be opened an error goes to the other sinks and this one
  /// stays closed; the game goes on.
  explicit LogFile(const std::filesystem::path& path, LogLevel threshold = LogLevel::Debug);
  /// Stops receiving lines and closes the file.
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

 private:
  void append(const LogLine& line);

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  Log::SinkId sink_ = 0;
};

}  // namespace engine
