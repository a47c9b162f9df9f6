/*
 * Provides one scratch directory for the whole process and writes complete files, creating missing
 * parent folders first.
 */
#include "fuzz/fuzz_folder.h"

#include "app/launch/scratch_directory.h"

#include <fstream>

namespace fuzz {

const std::filesystem::path& scratchFolder() {
  static app::ScratchDirectory folder;
  return folder.path();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // Truncating keeps a shorter input from ending in the previous one's tail.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
