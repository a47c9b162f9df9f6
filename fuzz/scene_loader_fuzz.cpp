// Fuzzes the scene and prefab loader with the first frames of what it builds. An input is a
// scene file, optionally followed by a NUL byte and a prefab file the scene may place as
// "fuzz". The game's own prefabs are there too, so scenes made from content/ build in full.
#include "fuzz/fuzz_folder.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_files.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr int kFirstFrames = 3;

// A content folder with the game's prefabs and settings, and room for the input's files.
const std::filesystem::path& fuzzContent() {
  static const std::filesystem::path content = [] {
    namespace fs = std::filesystem;
    fs::path dir = fuzz::scratchFolder() / "content";
    fs::create_directories(dir / "scenes");
    fs::copy(fs::path(RAMPAGE_CONTENT_DIR) / "prefabs", dir / "prefabs", fs::copy_options::recursive);
    fs::copy_file(fs::path(RAMPAGE_CONTENT_DIR) / "settings.json", dir / "settings.json");
    engine::Log::setConsoleThreshold(engine::LogLevel::Off);  // faults are expected by the million
    return dir;
  }();
  return content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& content = fuzzContent();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t split = input.find('\0');
  fuzz::writeFile(content / "scenes" / "Fuzz.json", input.substr(0, split));
  fuzz::writeFile(content / "prefabs" / "fuzz.json", split == std::string_view::npos ? "" : input.substr(split + 1));

  engine::RuntimeOptions options;
  options.contentDir = content;
  engine::Runtime runtime(options);
  runtime.setSceneSource(std::make_unique<engine::SceneFiles>(content));
  if (runtime.loadScene("Fuzz")) {
    for (int i = 0; i < kFirstFrames && !runtime.quitRequested(); ++i) runtime.step();
  }
  return 0;
}
