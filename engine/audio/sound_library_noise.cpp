/*
 * Silences the sound libraries and collects ALSA's messages in a bounded list. quietSoundLibraries
 * installs keepAlsaLine as ALSA's handler; takeSoundLibraryLines later empties what it gathered,
 * both sides under one mutex.
 */
#include "engine/audio/sound_library_noise.h"

#include "engine/audio/sound_library.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t kKeptLines = 64;  // a failing device writes about ten

std::mutex linesMutex;
std::vector<std::string> lines;

// ALSA may call this from the sound library's mixing thread, hence the lock.
void keepAlsaLine(const char* file, int line, const char* function, int error, const char* format, ...) {
  // Longer messages are cut to 511 characters, as vsnprintf keeps room for the closing zero.
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  std::string kept = std::string("ALSA ") + (file ? file : "?") + ":" + std::to_string(line) + " (" +
                     (function ? function : "?") + ") " + text;
  // sound() is usable here because the handler is installed through it, after the libraries
  // opened.
  if (error != 0) kept += std::string(": ") + sound().snd_strerror(error);
  std::lock_guard lock(linesMutex);
  // Once 64 lines wait, newer ones are dropped until the list is taken.
  if (lines.size() < kKeptLines) lines.push_back(std::move(kept));
}

}  // namespace

void quietSoundLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  sound().snd_lib_error_set_handler(&keepAlsaLine);
}

std::vector<std::string> takeSoundLibraryLines() {
  std::lock_guard lock(linesMutex);
  return std::exchange(lines, {});
}

}  // namespace engine
