/*
 * Holds the table of clip lengths; load() passes each number it reads through set(), so the same
 * check guards lengths from the file and from code.
 */
#include "engine/audio/clip_lengths.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

void ClipLengths::load(const std::filesystem::path& file) {
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) return;
  std::ifstream in(file);
  // With exceptions off, broken JSON yields a discarded value, which is not an object and so is
  // caught below.
  nlohmann::json table = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!table.is_object()) {
    logError("{}: expected an object of clip name to seconds", file.string());
    return;
  }
  for (const auto& [clip, seconds] : table.items()) {
    if (!seconds.is_number()) {
      logError("{}: clip {}: expected a number of seconds", file.string(), clip);
      continue;
    }
    set(clip, seconds.get<float>());
  }
}

void ClipLengths::set(const std::string& clip, float seconds) {
  // Written as a negation so that NaN is refused as well.
  if (!(seconds > 0.0f)) {
    logError("clip {}: a length must be above 0 seconds", clip);
    return;
  }
  lengths_[clip] = seconds;
}

float ClipLengths::lengthOf(std::string_view clip) const {
  auto it = lengths_.find(clip);
  return it == lengths_.end() ? kDefaultLength : it->second;
}

}  // namespace engine
