#pragma once
// The engine's log: four levels, any number of sinks. Every line goes to every sink whose
// threshold it meets. The default sink writes to stderr; the app adds a file sink in the
// data directory, and tests add a recording sink to assert on what was said.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Off is only a threshold: a sink or the console set to it hears nothing.
enum class LogLevel { Debug, Info, Warning, Error, Off };

std::string_view logLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;
  using SinkId = int;

  /// Adds a sink that receives every line at `threshold` or above; returns its id.
  static SinkId addSink(Sink sink, LogLevel threshold = LogLevel::Debug);
  static void removeSink(SinkId id);
  /// The stderr sink's threshold (Info by default; Warning keeps test output quiet).
  static void setConsoleThreshold(LogLevel level);

  static void write(LogLevel level, std::string text);
};

template <typename... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log::write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log::write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log::write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  Log::write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Keeps every line written while it lives; for tests and for the script runner's `log` query.
class LogRecorder {
 public:
  explicit LogRecorder(LogLevel threshold = LogLevel::Debug);
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  /// True when some line at `level` or above contains `fragment`.
  bool contains(std::string_view fragment, LogLevel level = LogLevel::Debug) const;
  std::size_t count(LogLevel level) const;
  std::string joined() const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Log::SinkId id_;
};

}  // namespace engine
