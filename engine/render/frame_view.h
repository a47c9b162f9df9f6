#pragma once
// What one frame shows, read from the scene and nothing else: the camera, the light, the sky,
// the meshes with their materials, the particles. The scene reader fills it; the painters
// draw it. Keeping the two apart means the drawing code never sees game state, and the
// reading code is tested without a GPU.

#include "engine/render/primitive_meshes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace engine::render {

/// Where a camera is and how it projects, with its viewport and what it draws.
struct CameraView {
  glm::vec3 position{0.0f, 6.0f, -12.0f};
  glm::mat4 view{1.0f};              ///< world to camera; the camera looks along its -Z
  float fieldOfViewDegrees = 60.0f;  ///< vertical
  float nearPlane = 0.3f;
  float farPlane = 1000.0f;
  bool orthographic = false;
  float orthographicHalfHeight = 5.0f;
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  ///< left, bottom, width, height as shares of the picture
  glm::vec3 clearColour{0.19f, 0.30f, 0.47f};  ///< behind everything when there is no sky
  bool drawSky = true;
  bool fog = true;
  bool shadows = true;
  bool minimap = false;  ///< the top-down eye of a Minimap

  /// Camera to clip space for a picture of `aspect` (width / height).
  glm::mat4 projection(float aspect) const;
};

/// The view matrix of a camera object at `position` turned by `rotation`: its +Z forward
/// becomes the view's -Z and its +X stays on the right of the picture.
glm::mat4 viewFromPose(glm::vec3 position, glm::quat rotation);

/// The sun, the ambient light and the fog of a frame.
struct Lighting {
  glm::vec3 towardsSun = glm::normalize(glm::vec3(0.35f, 0.8f, -0.45f));
  glm::vec3 sunColour{1.0f, 0.96f, 0.88f};
  glm::vec3 ambientSky{0.55f, 0.62f, 0.75f};
  glm::vec3 ambientGround{0.32f, 0.28f, 0.24f};
  glm::vec3 fogColour{0.74f, 0.84f, 0.94f};
  float fogStart = 60.0f;  ///< distance in metres where fog begins
  float fogEnd = 320.0f;   ///< distance where it covers everything
};

/// The sky's colours and turn.
struct SkyView {
  glm::vec3 zenith{0.25f, 0.50f, 0.88f};
  glm::vec3 horizon{0.74f, 0.84f, 0.94f};
  glm::vec3 ground{0.42f, 0.44f, 0.45f};
  float rotationDegrees = 0.0f;  ///< about the world's up axis: the clouds drift with it
};

/// One primitive to draw: its placement and its material.
struct MeshDraw {
  MeshShape shape = MeshShape::Box;
  glm::mat4 world{1.0f};  ///< places the unit shape: the object's pose times its extent
  glm::vec4 colour{1.0f};
  std::string texture;  ///< a procedural texture's name; empty for plain colour
  /// Texture coordinates are metres along the surface (boxes and planes project their faces,
  /// round shapes unroll), times this scale, plus the offset.
  glm::vec2 textureScale{1.0f};
  glm::vec2 textureOffset{0.0f};
  glm::vec3 extent{1.0f};      ///< the shape's size in world metres
  float capsuleLength = 1.0f;  ///< a capsule's height over its diameter, 1 or more
  bool unlit = false;
};

/// One particle to draw.
struct ParticleDraw {
  glm::vec3 position{0.0f};
  float size = 0.2f;  ///< metres across
  glm::vec4 colour{1.0f};
  float glow = 0.0f;  ///< 0 covers what is behind (smoke), 1 adds to it (flames)
  float seed = 0.0f;  ///< 0..1: turns and shapes this puff unlike its neighbours
};

/// A dot on the minimap at a place in the world.
struct MapMarkDraw {
  glm::vec3 position{0.0f};
  glm::vec4 colour{1.0f};
  float size = 14.0f;  ///< reference pixels across
};

/// A bar shown over a place in the world (OverheadBar), facing the camera.
struct OverheadBarDraw {
  glm::vec3 position{0.0f};     ///< the middle of the bar
  glm::vec2 size{1.0f, 0.14f};  ///< metres
  float fill = 1.0f;            ///< the filled share, 0..1, from the left
  glm::vec4 colour{1.0f};
};

/// Everything the cameras of one frame may see; each camera draws it from its own view.
struct FrameView {
  Lighting lighting;
  SkyView sky;
  bool hasSky = false;
  std::vector<MeshDraw> meshes;
  std::vector<ParticleDraw> particles;
  std::vector<MapMarkDraw> mapMarks;
  std::vector<OverheadBarDraw> overheadBars;
};

}  // namespace engine::render
