/*
 * Plays the runtime forward and saves one picture of the result. The GL context is made before any
 * frame is played, so a machine without one fails early with the runtime untouched, and the screen
 * size is set before the frames run.
 */
#include "engine/render/screenshot.h"

#include "engine/core/counted.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/ad_overlay.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/png_file.h"
#include "engine/ui/ui_screen.h"

#include <algorithm>

namespace engine::render {

bool takeScreenshot(Runtime& runtime, const ScreenshotOptions& options) {
  std::string error;
  auto renderer = HeadlessRenderer::create(options.size, error);
  if (!renderer) {
    logError("screenshot {}: no headless GL context: {}", options.file.string(), error);
    return false;
  }
  renderer->setQuality(qualityOf(options.quality));
  runtime.service<UiScreen>().showOn(options.size);  // the frames' UI too is laid out for the picture
  // A count of 0 or less still plays one frame; the log line below clamps it the same way.
  runtime.runFrames(std::max(1, options.frames));
  // What a player sees includes the ads on screen.
  const PixelImage picture = renderer->draw(runtime.scene(), adOverlayOf(runtime));
  // writePng has already logged the reason.
  if (!writePng(options.file, picture)) return false;
  logInfo("screenshot {} ({}x{}, after {}, {})", options.file.string(), picture.width, picture.height,
          counted(std::max(1, options.frames), "frame"), renderer->rendererName());
  return true;
}

}  // namespace engine::render
