#pragma once
// `--screenshot FILE.png [--frames N]`: plays N frames headless, at the fixed frame time,
// and writes what a player would see after them. Needs no display.

#include "engine/render/render_quality.h"

#include <glm/glm.hpp>

#include <filesystem>

namespace engine {
class Runtime;
}

namespace engine::render {

/// What to save, and after how many frames.
struct ScreenshotOptions {
  std::filesystem::path file;
  int frames = 1;              ///< frames played before the picture is taken (at least 1)
  glm::ivec2 size{1280, 720};  ///< pixels
  QualityLevel quality = QualityLevel::High;
};

/// Runs the frames and writes the picture; false, with the reason logged, when there is no
/// GL context or the file cannot be written.
bool takeScreenshot(Runtime& runtime, const ScreenshotOptions& options);

}  // namespace engine::render
