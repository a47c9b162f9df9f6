#pragma once
// The GLSL ES 3.00 programs of the renderer, as text compiled at start-up.

#include <string_view>

namespace engine::render::shaders {

/// Meshes lit by the sun and a sky/ground ambient, with fog and a sun shadow map.
extern const std::string_view kLitVertex;
extern const std::string_view kLitFragment;
/// Depth from the sun, for the shadow map.
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
/// The sky: a gradient from the horizon to the zenith with drifting clouds, on a
/// full-screen triangle behind everything.
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
/// Camera-facing soft discs for particles.
extern const std::string_view kParticleVertex;
extern const std::string_view kParticleFragment;
/// Rounded, bordered, tinted and textured rectangles for the UI.
extern const std::string_view kUiVertex;
extern const std::string_view kUiFragment;

}  // namespace engine::render::shaders
