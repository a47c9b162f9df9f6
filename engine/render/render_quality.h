#pragma once
// How much the renderer spends on a frame: the sun's shadow map and its filter, how far
// meshes are drawn, the share of the picture's resolution the 3D view is drawn at (the UI is
// always drawn at full resolution), the sky's cloud detail and how often the minimap's
// picture is drawn again. Three levels; the game's "quality" setting (and
// --quality) picks one, or "auto", the default in the window, which moves between them so
// that a frame fits a 60 Hz display.

#include <optional>
#include <string_view>

namespace engine::render {

enum class QualityLevel { Low, Medium, High };

struct RenderQuality {
  int shadowResolution = 1024;  ///< texels on a side of the shadow map; 0: no shadows
  int shadowFilterTaps = 9;     ///< 1, 4 or 9 shadow-map reads per pixel
  float drawDistance = 1e9f;    ///< metres; meshes wholly beyond it are not drawn
  float resolutionScale = 1.0f;
  int cloudOctaves = 4;        ///< layers of detail in the sky's clouds
  int minimapEveryFrames = 1;  ///< the minimap's picture is drawn again every this many frames

  bool operator==(const RenderQuality&) const = default;
};

RenderQuality qualityOf(QualityLevel level);
std::string_view nameOf(QualityLevel level);

/// A level, or none for "auto".
struct QualityChoice {
  std::optional<QualityLevel> fixed;
};
/// "low", "medium", "high" or "auto"; nothing for any other text.
std::optional<QualityChoice> parseQualityChoice(std::string_view text);

/// The "auto" choice: watches how long frames take and steps the level down while they do
/// not fit the frame budget, and up again once there has long been room to spare. A level
/// that had to be left is tried again only after a longer wait each time, so it does not
/// flicker between two levels.
class AutoQuality {
 public:
  static constexpr float kBudgetSeconds = 1.0f / 60.0f;

  explicit AutoQuality(QualityLevel start = QualityLevel::High) : level_(start) {}

  QualityLevel level() const { return level_; }
  /// Notes a whole frame's length (simulation, drawing and the wait for the picture); true
  /// when the level changed.
  bool frame(float seconds);

 private:
  QualityLevel level_;
  float average_ = 0.0f;  // smoothed frame length
  int framesSeen_ = 0;    // since the last change
  int roomyFrames_ = 0;   // in a row, with room for a higher level
  int raiseAfter_ = 120;  // roomy frames needed before stepping up
};

}  // namespace engine::render
