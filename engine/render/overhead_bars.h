#pragma once
// Turns the frame's overhead bars into UI boxes: each projected from the player's camera to
// the reference layout, as many pixels large as its metres appear at that distance, a dark
// track with the filled share in the bar's colour. Bars behind the camera, past its far
// plane, wholly off its viewport or under a pixel high are left out. They are drawn before
// the canvases, so the HUD and its panels lie over them.

#include "engine/render/frame_view.h"
#include "engine/render/ui_item.h"

#include <vector>

namespace engine::render {

/// The camera the player looks through: the one with the largest viewport that is not a
/// minimap's eye, the last drawn (highest depth) among equals; null when there is none.
const CameraView* playerCamera(const std::vector<CameraView>& cameras);

/// Appends the boxes of `bars` as `camera` sees them in a picture of `picture` pixels, on a UI
/// canvas of `canvasSize`.
void placeOverheadBars(const std::vector<OverheadBarDraw>& bars, const CameraView& camera, glm::ivec2 picture,
                       glm::vec2 canvasSize, std::vector<UiItem>& out);

}  // namespace engine::render
