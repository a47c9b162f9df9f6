#pragma once
// Opens an address in the desktop's browser: xdg-open started directly (posix_spawnp), the
// address as its single argument, so no shell ever reads it. Finished launchers are reaped
// between frames.

#include <sys/types.h>
#include <string>
#include <vector>

namespace engine {

class BrowserLauncher {
 public:
  BrowserLauncher() = default;
  BrowserLauncher(const BrowserLauncher&) = delete;
  BrowserLauncher& operator=(const BrowserLauncher&) = delete;
  ~BrowserLauncher();

  /// Starts the launcher for `address` (already checked); false, with an error logged, when
  /// it could not be started.
  bool open(const std::string& address);
  /// Collects launchers that have finished, without waiting.
  void reap();

 private:
  std::vector<pid_t> running_;
};

}  // namespace engine
