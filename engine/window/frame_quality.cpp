/*
 * Picks a quality level from the setting, then lets AutoQuality move it by frame times unless the
 * setting fixed it.
 */
#include "engine/window/frame_quality.h"

#include "engine/app_services/settings.h"
#include "engine/core/log.h"

namespace engine::render {

FrameQuality::FrameQuality(Runtime& runtime) {
  const std::string wanted = runtime.service<Settings>().getString("quality", "auto");
  std::optional<QualityChoice> choice = parseQualityChoice(wanted);
  if (!choice) {
    logWarning("setting quality: \"{}\" is not low, medium, high or auto; auto it is", wanted);
    return;
  }
  if (choice->fixed) {
    automatic_ = false;
    // auto_ holds the fixed level too, so start reads the same place in both cases.
    auto_ = AutoQuality(*choice->fixed);
  }
}

void FrameQuality::start(Renderer& renderer) const { renderer.setQuality(qualityOf(auto_.level())); }

void FrameQuality::frame(float seconds, Renderer& renderer) {
  // With a fixed level, frame times never reach auto_, so its level cannot move.
  if (!automatic_ || !auto_.frame(seconds)) return;
  logInfo("quality: {} (frames took about {:.1f} ms)", nameOf(auto_.level()), seconds * 1000.0f);
  renderer.setQuality(qualityOf(auto_.level()));
}

}  // namespace engine::render
