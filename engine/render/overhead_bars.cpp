/*
 * Picks the view that overhead bars belong to, then takes each bar from world space through the
 * camera's view and projection to picture pixels and on to layout pixels. A bar that passes the
 * distance, height and viewport tests appends its track box first and its fill box after it, so
 * the two stay in that order in the list. Nothing is kept between calls.
 */
#include "engine/render/overhead_bars.h"

#include "engine/render/ui_look.h"
#include "engine/render/ui_scale.h"

#include <algorithm>

namespace engine::render {

namespace {

constexpr float kSmallestHeight = 1.0f;  // reference pixels

UiItem box(glm::vec2 min, glm::vec2 max, const UiBox& look) {
  UiItem item;
  item.min = min;
  item.max = max;
  item.box = look;
  return item;
}

}  // namespace

const CameraView* playerCamera(const std::vector<CameraView>& cameras) {
  const CameraView* found = nullptr;
  float largest = 0.0f;
  for (const CameraView& camera : cameras) {
    const float area = camera.viewport.z * camera.viewport.w;
    // Only a strictly smaller area is skipped, so of two side-by-side views of area 0.5 each, the
    // later one wins.
    if (camera.minimap || area <= 0.0f || area < largest) continue;
    found = &camera;
    largest = area;
  }
  // Points into `cameras`, so it is valid only while that vector is left alone.
  return found;
}

void placeOverheadBars(const std::vector<OverheadBarDraw>& bars, const CameraView& camera, glm::ivec2 picture,
                       glm::vec2 canvasSize, std::vector<UiItem>& out) {
  if (bars.empty()) return;
  const glm::vec2 pictureSize = glm::max(glm::vec2(picture), glm::vec2(1.0f));
  const glm::vec2 areaMin = glm::vec2(camera.viewport.x, camera.viewport.y) * pictureSize;
  // At least one pixel each way, so the aspect ratio below never divides by zero.
  const glm::vec2 areaSize = glm::max(glm::vec2(camera.viewport.z, camera.viewport.w) * pictureSize, glm::vec2(1.0f));
  const glm::mat4 projection = camera.projection(areaSize.x / areaSize.y);
  const UiScale layout = UiScale::fit(picture, canvasSize);
  // The viewport is given from the picture's bottom-left; the layout counts from its top-left.
  const glm::vec2 viewTopLeft = layout.toReference({areaMin.x, pictureSize.y - areaMin.y - areaSize.y});
  const glm::vec2 viewBottomRight = layout.toReference({areaMin.x + areaSize.x, pictureSize.y - areaMin.y});
  for (const OverheadBarDraw& bar : bars) {
    const glm::vec4 inView = camera.view * glm::vec4(bar.position, 1.0f);
    // The camera looks along -Z in view space, hence the sign.
    const float ahead = -inView.z;
    if (ahead < camera.nearPlane || ahead > camera.farPlane) continue;
    const glm::vec4 clip = projection * inView;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Picture pixels from the top-left, then the reference layout's pixels.
    const glm::vec2 pixel{areaMin.x + (ndc.x * 0.5f + 0.5f) * areaSize.x,
                          pictureSize.y - (areaMin.y + (ndc.y * 0.5f + 0.5f) * areaSize.y)};
    // Clip space is 2 units high, hence the half: with projection[1][1] = 1, clip.w = 10 and an
    // area 720 high, a metre covers 36 pixels.
    const float pixelsPerMetre = projection[1][1] / clip.w * areaSize.y * 0.5f;
    const glm::vec2 size = bar.size * pixelsPerMetre / layout.scale;
    if (size.y < kSmallestHeight) continue;
    const glm::vec2 centre = layout.toReference(pixel);
    const glm::vec2 min = centre - size * 0.5f;
    const glm::vec2 max = centre + size * 0.5f;
    if (max.x < viewTopLeft.x || max.y < viewTopLeft.y || min.x > viewBottomRight.x || min.y > viewBottomRight.y)
      continue;
    out.push_back(box(min, max, UiLook::overheadTrack(size)));
    // A bar 5 high gets a border of 1; from 10 up it stays at 2.
    const float inset = std::min(2.0f, size.y * 0.2f);
    const glm::vec2 fillMin = min + inset;
    glm::vec2 fillMax = max - inset;
    fillMax.x = fillMin.x + (fillMax.x - fillMin.x) * std::clamp(bar.fill, 0.0f, 1.0f);
    if (fillMax.x - fillMin.x > 0.5f) {
      out.push_back(box(fillMin, fillMax, UiLook::barFill(fillMax - fillMin, &bar.colour)));
    }
  }
}

}  // namespace engine::render
