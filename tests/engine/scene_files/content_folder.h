#pragma once
// A content folder written by a test (scenes/ and prefabs/ under a fresh temporary folder),
// removed when the test ends.

#include <filesystem>
#include <string>

namespace scene_files_test {

class ContentFolder {
 public:
  ContentFolder();
  ~ContentFolder();
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  /// Writes `text` to `relativePath` ("scenes/Start.json"), making folders as needed.
  void write(const std::string& relativePath, const std::string& text) const;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path dir_;
};

/// The fixture content committed next to the tests.
std::filesystem::path fixtureContent();

}  // namespace scene_files_test
