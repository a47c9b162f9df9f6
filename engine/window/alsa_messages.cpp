#include "engine/window/alsa_messages.h"

#include "engine/core/log.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

namespace engine::render {

namespace {

// The library's error handler type, as its header declares it; the library is looked up at
// run time, as the sound backends do, so that the game needs no ALSA headers to build.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void logAlsaMessage(const char* file, int line, const char* function, int, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  logDebug("ALSA: {} ({}:{} {})", text, file ? file : "?", line, function ? function : "?");
}

}  // namespace

void sendAlsaMessagesToTheLog() {
  // Kept open for the life of the process: the handler must outlive every device.
  static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
    set(&logAlsaMessage);
  }
}

}  // namespace engine::render
