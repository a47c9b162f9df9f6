#pragma once
// A fresh directory of its own under the system's temporary folder, removed with everything
// in it when the owner goes. Script runs keep their progress and log here unless told
// otherwise, so QA runs never touch a player's saved progress.

#include <filesystem>

namespace app {

class ScratchDirectory {
 public:
  /// Creates "<tmp>/dinorampage-<random>"; throws std::filesystem::filesystem_error when it cannot.
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace app
