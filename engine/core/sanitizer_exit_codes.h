#pragma once
// The exit codes of the sanitizer builds, apart from the game's own (0 passed, 1 an `expect`
// failed, 2 a bad script or command line), so a test or CI run can tell what stopped it;
// and whether this build has the leak checker.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RAMPAGE_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RAMPAGE_ADDRESS_SANITIZER 1
#endif

namespace engine {

/// AddressSanitizer is built in, and with it the leak checker: memory still held at exit is
/// reported, so such a build frees everything before it ends.
#ifdef RAMPAGE_ADDRESS_SANITIZER
inline constexpr bool kLeakCheckerBuild = true;
#else
inline constexpr bool kLeakCheckerBuild = false;
#endif

/// A memory error or a leak (AddressSanitizer, LeakSanitizer).
inline constexpr int kMemoryErrorExit = 3;
/// Undefined behaviour or an integer check (UndefinedBehaviorSanitizer). A GCC build reports
/// it as kMemoryErrorExit: its runtime gives both one code.
inline constexpr int kUndefinedBehaviourExit = 4;

}  // namespace engine
