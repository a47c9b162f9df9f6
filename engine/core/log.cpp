#include "engine/core/log.h"

#include "engine/core/printable_text.h"

#include <cstdio>

namespace engine {
namespace {

struct SinkEntry {
  Log::SinkId id;
  LogLevel threshold;
  Log::Sink sink;
};

struct LogState {
  std::vector<SinkEntry> sinks;
  Log::SinkId nextId = 1;
  LogLevel consoleThreshold = LogLevel::Info;
  bool writing = false;  // a sink that logs must not recurse forever
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: return "off";
  }
  return "?";
}

Log::SinkId Log::addSink(Sink sink, LogLevel threshold) {
  auto& s = state();
  s.sinks.push_back({s.nextId, threshold, std::move(sink)});
  return s.nextId++;
}

void Log::removeSink(SinkId id) {
  auto& sinks = state().sinks;
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::setConsoleThreshold(LogLevel level) { state().consoleThreshold = level; }

void Log::write(LogLevel level, std::string text) {
  auto& s = state();
  if (s.writing) return;
  s.writing = true;
  // Names in messages come from content, scripts and the command line: no line may carry a
  // terminal escape code or bytes that are not text to a console or a log file.
  LogLine line{level, printableText(text, true)};
  if (level >= s.consoleThreshold) {
    std::fprintf(stderr, "[%s] %s\n", logLevelName(level).data(), line.text.c_str());
  }
  // Copy: a sink may add or remove sinks while it runs.
  auto sinks = s.sinks;
  for (const auto& entry : sinks) {
    if (level >= entry.threshold) entry.sink(line);
  }
  s.writing = false;
}

LogRecorder::LogRecorder(LogLevel threshold)
    : id_(Log::addSink([this](const LogLine& line) { lines_.push_back(line); }, threshold)) {}

LogRecorder::~LogRecorder() { Log::removeSink(id_); }

bool LogRecorder::contains(std::string_view fragment, LogLevel level) const {
  for (const auto& line : lines_) {
    if (line.level >= level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::size_t LogRecorder::count(LogLevel level) const {
  std::size_t n = 0;
  for (const auto& line : lines_) n += line.level == level;
  return n;
}

std::string LogRecorder::joined() const {
  std::string all;
  for (const auto& line : lines_) {
    all += logLevelName(line.level);
    all += ": ";
    all += line.text;
    all += '\n';
  }
  return all;
}

}  // namespace engine
