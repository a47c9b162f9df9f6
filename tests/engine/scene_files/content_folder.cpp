/*
 * Gives a test its own content folder on disk: the constructor makes an empty one, write() fills
 * it and the destructor deletes it.
 */
#include "tests/engine/scene_files/content_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace scene_files_test {
namespace fs = std::filesystem;

ContentFolder::ContentFolder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps parallel runs apart. Two folders alive in one test would share a name,
  // and the second would empty the first.
  std::string unique = std::string(test ? test->name() : "content") + "-" + std::to_string(::getpid());
  root_ = fs::temp_directory_path() / ("rampage-scene-files-" + unique);
  fs::remove_all(root_);
  dir_ = root_ / "content";
  fs::create_directories(dir_ / "scenes");
  fs::create_directories(dir_ / "prefabs");
}

ContentFolder::~ContentFolder() {
  // With an error code remove_all reports a failure instead of throwing, which would end the
  // program from a destructor.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void ContentFolder::write(const std::string& relativePath, const std::string& text) const {
  fs::path path = dir_ / relativePath;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

fs::path fixtureContent() { return fs::path(RAMPAGE_SOURCE_DIR) / "tests/engine/scene_files/content"; }

}  // namespace scene_files_test
