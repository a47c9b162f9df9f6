/*
 * Gives the session one set of four functions whether or not the build has a renderer;
 * RAMPAGE_WINDOW_BUILD picks the bodies. With a renderer they pass the work to engine::render,
 * without one they report failure. The session asks whyNoWindow() before it opens anything.
 */
#include "app/launch/window_build.h"

#include "engine/core/log.h"

#if RAMPAGE_WINDOW_BUILD
#include "engine/app_services/settings.h"
#include "engine/render/screenshot.h"
#include "engine/window/display_check.h"
#include "engine/window/game_window.h"
#include "engine/window/watched_frames.h"
#endif

namespace app {

#if RAMPAGE_WINDOW_BUILD

std::string whyNoWindow() {
  engine::render::DisplayCheck display = engine::render::checkDisplay();
  return display.available ? std::string() : display.reason;
}

int playInWindow(engine::Runtime& runtime, glm::ivec2 size, std::function<void()> beforeFrame) {
  engine::render::WindowOptions options;
  options.size = size;
  // May be empty, as the header's default argument is; it is moved because this function has no
  // further use for it.
  options.beforeFrame = std::move(beforeFrame);
  return engine::render::runWindow(runtime, options);
}

bool watchInWindow(engine::Runtime& runtime, glm::ivec2 size) {
  return runtime.service<engine::render::WatchedFrames>().open(size);
}

bool saveScreenshot(engine::Runtime& runtime, const std::filesystem::path& file, long long frames, glm::ivec2 size) {
  // At least one frame is run, so --frames 0 still gives a picture of frame 1.
  engine::render::ScreenshotOptions options{file, static_cast<int>(std::max(1LL, frames)), size};
  // A picture is one frame: "auto" has nothing to follow, so it is taken at high.
  auto choice = engine::render::parseQualityChoice(runtime.service<engine::Settings>().getString("quality", "auto"));
  // Only a fixed level is copied, such as "low" from --quality low; otherwise the quality stays as
  // ScreenshotOptions sets it.
  if (choice && choice->fixed) options.quality = *choice->fixed;
  return engine::render::takeScreenshot(runtime, options);
}

#else

// Never empty, so play() refuses a windowed launch before it could reach the two window functions
// below.
std::string whyNoWindow() { return "this build has no window (built with RAMPAGE_RENDER=OFF); add --headless"; }

int playInWindow(engine::Runtime&, glm::ivec2, std::function<void()>) { return 2; }

bool watchInWindow(engine::Runtime&, glm::ivec2) { return false; }

bool saveScreenshot(engine::Runtime&, const std::filesystem::path& file, long long, glm::ivec2) {
  engine::logError("screenshot {}: this build has no renderer (built with RAMPAGE_RENDER=OFF)", file.string());
  return false;
}

#endif

}  // namespace app
