#pragma once
// Where the game keeps the player's files (progress, log): the first of
//   1. the directory given on the command line (RuntimeOptions::dataDir),
//   2. $RAMPAGE_DATA_DIR,
//   3. $XDG_DATA_HOME/dinorampage (only an absolute XDG_DATA_HOME counts),
//   4. $HOME/.local/share/dinorampage.
// Empty variables count as unset.

#include <filesystem>
#include <stdexcept>

namespace engine {

/// No data directory could be found or created; what() says which path and why.
class DataDirectoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game's folder name under the user's data home.
inline constexpr const char* kDataFolderName = "dinorampage";

/// The data directory by the order above, as an absolute path, without touching the disk.
/// Throws DataDirectoryError when nothing names one (no override, no variable, no HOME).
std::filesystem::path chooseDataDirectory(const std::filesystem::path& override);

/// chooseDataDirectory, then creates the directory with its parents. Throws
/// DataDirectoryError when it cannot be created or is not a directory.
std::filesystem::path resolveDataDirectory(const std::filesystem::path& override);

}  // namespace engine
