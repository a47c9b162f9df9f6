/*
 * Starts one xdg-open process per address and keeps its process id until reap() finds it finished.
 * Without that collection, finished children would remain as zombies.
 */
#include "engine/app_services/browser_launcher.h"

#include "engine/core/log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace engine {

BrowserLauncher::~BrowserLauncher() { reap(); }

bool BrowserLauncher::open(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns its error number directly instead of setting errno.
  int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    logError("could not start {} to open an address: {}", program, std::strerror(error));
    return false;
  }
  running_.push_back(pid);
  return true;
}

void BrowserLauncher::reap() {
  std::erase_if(running_, [](pid_t pid) {
    int status = 0;
    // Zero means the child is still running, so its id is kept.
    return waitpid(pid, &status, WNOHANG) != 0;  // finished, or no longer ours
  });
}

}  // namespace engine
