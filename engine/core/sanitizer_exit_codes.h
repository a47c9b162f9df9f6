#pragma once
// The exit codes of the sanitizer builds, apart from the game's own (0 passed, 1 an `expect`
// failed, 2 a bad script or command line), so a test or CI run can tell what stopped it.

namespace engine {

/// A memory error or a leak (AddressSanitizer, LeakSanitizer).
inline constexpr int kMemoryErrorExit = 3;
/// Undefined behaviour or an integer check (UndefinedBehaviorSanitizer). A GCC build reports
/// it as kMemoryErrorExit: its runtime gives both one code.
inline constexpr int kUndefinedBehaviourExit = 4;

}  // namespace engine
