// Built into every binary: in a sanitizer build it sets the sanitizers' exit codes
// (sanitizer_exit_codes.h), whatever ASAN_OPTIONS and UBSAN_OPTIONS say otherwise.
#include "engine/core/sanitizer_exit_codes.h"

#ifdef RAMPAGE_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>

#include <unistd.h>

#define RAMPAGE_EXIT_TEXT(code) "exitcode=" #code
#define RAMPAGE_EXIT_OPTION(code) RAMPAGE_EXIT_TEXT(code)

extern "C" {
// Both runtimes share one exit code, so undefined behaviour is told apart at the moment of dying.
const char* __asan_default_options() { return RAMPAGE_EXIT_OPTION(3); }
const char* __lsan_default_options() { return RAMPAGE_EXIT_OPTION(3); }
const char* __ubsan_default_options() { return RAMPAGE_EXIT_OPTION(3); }
}

namespace {
bool undefinedBehaviourReported = false;
void exitForTheReport() {
  if (undefinedBehaviourReported) _exit(engine::kUndefinedBehaviourExit);
}
[[maybe_unused]] const bool exitCodeSet = (__sanitizer_set_death_callback(exitForTheReport), true);
}  // namespace

extern "C" void __ubsan_on_report() { undefinedBehaviourReported = true; }

static_assert(engine::kMemoryErrorExit == 3, "the default options above spell the code out");
#endif
