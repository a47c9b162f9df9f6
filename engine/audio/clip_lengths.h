#pragma once
// How long each sound clip lasts, so that a one-shot ends on time when no sound device
// tells us. Lengths come from content/audio/clip_lengths.json when it exists
// ({"click": 0.25, "roar": 2.4}); a clip not listed lasts kDefaultLength.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class ClipLengths {
 public:
  static constexpr float kDefaultLength = 1.0f;  ///< seconds

  /// Reads a table file; a missing file leaves the table as it is, a bad one logs an error
  /// naming the file and is skipped.
  void load(const std::filesystem::path& file);
  /// Sets one clip's length in seconds; lengths of 0 or less are refused and logged.
  void set(const std::string& clip, float seconds);
  /// The clip's length, or kDefaultLength.
  float lengthOf(std::string_view clip) const;

 private:
  std::map<std::string, float, std::less<>> lengths_;
};

}  // namespace engine
