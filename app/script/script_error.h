#pragma once
// Why a script run stops early, and the exit code it gives for it: 1 when an `expect` does
// not hold, 2 when the script itself is wrong (a line that does not parse, or a scene,
// object, component or operation that does not exist).

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace app {

inline constexpr int kScriptPassed = 0;
inline constexpr int kExpectationFailed = 1;
inline constexpr int kBadScript = 2;

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int exitCode, const std::string& message) : std::runtime_error(message), exitCode_(exitCode) {}
  int exitCode() const { return exitCode_; }

 private:
  int exitCode_;
};

/// Stops the run: the script is wrong (exit code 2).
template <typename... Args>
[[noreturn]] void badScript(fmt::format_string<Args...> format, Args&&... args) {
  throw ScriptError(kBadScript, fmt::format(format, std::forward<Args>(args)...));
}

/// Stops the run: an expectation does not hold (exit code 1).
template <typename... Args>
[[noreturn]] void expectationFailed(fmt::format_string<Args...> format, Args&&... args) {
  throw ScriptError(kExpectationFailed, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace app
