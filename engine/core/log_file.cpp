/*
 * Appends each log line it is handed to one open file; the constructor registers append as a sink,
 * and the destructor undoes that in reverse order.
 */
#include "engine/core/log_file.h"

#include <fmt/chrono.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace engine {
namespace {

std::string localTimestamp() {
  auto now = std::chrono::system_clock::now();
  // The remainder keeps the part below a second: 1738346645123 ms gives 123.
  auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return fmt::format("{:%Y-%m-%d %H:%M:%S}.{:03}", fmt::localtime(std::chrono::system_clock::to_time_t(now)),
                     milliseconds);
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& path, LogLevel threshold) : path_(path) {
  file_ = std::fopen(path.c_str(), "a");
  if (file_ == nullptr) {
    logError("cannot open log file {}: {}", path.string(), std::strerror(errno));
    return;
  }
  sink_ = Log::addSink([this](const LogLine& line) { append(line); }, threshold);
}

LogFile::~LogFile() {
  if (file_ == nullptr) return;
  // Goes before the close, since a line logged in between would be written to a closed file.
  Log::removeSink(sink_);
  std::fclose(file_);
}

void LogFile::append(const LogLine& line) {
  fmt::print(file_, "{} [{}] {}\n", localTimestamp(), logLevelName(line.level), line.text);
  std::fflush(file_);
}

}  // namespace engine
