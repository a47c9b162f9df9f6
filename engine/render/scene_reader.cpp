/*
 * Copies what a frame needs out of the live scene into plain draw lists, leaving the painters no
 * components to look at. One walk over the active objects sorts each enabled component by type
 * into meshes, particles, map marks, bars or cameras, and remembers the first sky. What depends on
 * the whole walk follows it: leftover particles, the sky's colours, and the cameras in depth
 * order. Helpers turn one component into one draw record and pull many out-of-range settings into
 * usable ranges on the way.
 */
#include "engine/render/scene_reader.h"

#include "engine/camera/camera.h"
#include "engine/camera/minimap.h"
#include "engine/camera/minimap_mark.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/materials/line_renderer.h"
#include "engine/materials/shape_renderer.h"
#include "engine/materials/sky.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_world.h"
#include "engine/render/procedural_textures.h"
#include "engine/ui/overhead_bar.h"
#include "engine/ui/slider.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine::render {

namespace {

constexpr MeshShape meshShapeOf(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Box: return MeshShape::Box;
    case ShapeKind::Sphere: return MeshShape::Sphere;
    case ShapeKind::Cylinder: return MeshShape::Cylinder;
    case ShapeKind::Capsule: return MeshShape::Capsule;
    case ShapeKind::Plane: return MeshShape::Plane;
  }
  return MeshShape::Box;
}

const Material& defaultMaterial() {
  static const Material plain;
  return plain;
}

// Only the first material counts; an empty list or an unset first entry falls back to the shared
// default.
const Material& firstMaterial(const ShapeRenderer& renderer) {
  if (renderer.materials.empty() || !renderer.materials.front()) return defaultMaterial();
  return *renderer.materials.front();
}

glm::vec3 columnLengths(const glm::mat4& m) {
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

MeshDraw meshOf(const ShapeRenderer& renderer, const glm::mat4& pose) {
  MeshDraw draw;
  draw.shape = meshShapeOf(renderer.shape);
  glm::vec3 size = glm::max(renderer.size, glm::vec3(0.0f));
  if (draw.shape == MeshShape::Capsule) {
    const float width = std::max(std::max(size.x, size.z), 1e-4f);
    // Rounds to the tenths that ScenePainter::meshFor builds meshes for. Size (0.5, 1.83, 0.5)
    // gives 3.66, rounded to 3.7, and size.y becomes 0.495; 3.7 times that is 1.83 again, so
    // rounding changes the roundness of the ends slightly but not the length.
    draw.capsuleLength = std::clamp(std::round(size.y / width * 10.0f) / 10.0f, 1.0f, 20.0f);
    size.y /= draw.capsuleLength;  // the mesh is already that much longer than wide
  }
  draw.world = glm::scale(pose, size);
  // Takes the renderer's own size, since the local copy's height may have been divided for a
  // capsule.
  draw.extent = columnLengths(pose) * renderer.size;
  const Material& material = firstMaterial(renderer);
  draw.colour = material.color;
  draw.texture = material.texture;
  const float tiling = material.getFloat("_Tiling", 1.0f);
  // Repeats per metre: "bricks" covers 2 metres, so a tiling of 1 gives 0.5.
  draw.textureScale = glm::vec2(tiling / proceduralTextureTile(material.texture));
  draw.textureOffset = material.textureOffset("_MainTex");
  return draw;
}

// A line is an unlit bar from one end to the other; a line of no length draws nothing.
bool lineOf(const LineRenderer& line, MeshDraw& draw) {
  const glm::vec3 from = line.worldStart();
  const glm::vec3 along = line.worldEnd() - from;
  const float length = glm::length(along);
  if (length < 1e-4f) return false;
  const glm::vec3 z = along / length;
  // The cross product with the up axis shrinks to nothing for a nearly vertical line, so such a
  // line uses the X axis instead.
  const glm::vec3 helper = std::abs(z.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 x = glm::normalize(glm::cross(helper, z));
  // In this order x, y and z form an unmirrored frame. Swapping the operands would make the
  // determinant negative and flip the winding drawMesh picks.
  const glm::vec3 y = glm::cross(z, x);
  const float width = std::max(line.width, 1e-3f);
  draw.shape = MeshShape::Box;
  // The box is centred on its origin, so it sits at the middle of the line, with its Z side
  // stretched to the full length.
  draw.world = glm::mat4(glm::vec4(x * width, 0), glm::vec4(y * width, 0), glm::vec4(z * length, 0),
                         glm::vec4(from + along * 0.5f, 1));
  draw.extent = {width, width, length};
  draw.colour = line.color;
  draw.unlit = true;
  return true;
}

// The bar shows the Slider on its object; without one there is nothing to show.
void readOverheadBar(const OverheadBar& bar, const SceneObject& object, std::vector<OverheadBarDraw>& out) {
  const auto* slider = object.getComponent<Slider>();
  if (slider == nullptr) return;
  const float fill = slider->normalizedValue();
  // The smaller of the two limits counts as empty, which also covers a slider whose minimum is
  // above its maximum.
  if (bar.hideWhenEmpty && slider->value() <= std::min(slider->minValue, slider->maxValue)) return;
  const glm::vec3 at = object.transform().position() + glm::vec3(0.0f, bar.height, 0.0f);
  out.push_back({at, glm::max(bar.size, glm::vec2(0.0f)), fill, bar.color});
}

// Size and colour over life are the emitter's; particles that have faded out are skipped.
template <typename Look>
void readParticles(const std::vector<Particle>& particles, const Look& look, std::vector<ParticleDraw>& out) {
  // Serves live emitters and leftover groups alike: Look only has to offer glow, colorOf and
  // sizeOf.
  const float glow = std::clamp(look.glow, 0.0f, 1.0f);
  for (const Particle& particle : particles) {
    const glm::vec4 colour = look.colorOf(particle);
    const float size = look.sizeOf(particle);
    if (colour.a <= 0.0f || size <= 0.0f) continue;
    out.push_back({particle.position, size, colour, glow, particle.seed});
  }
}

CameraView cameraViewOf(const Camera& camera) {
  const Transform& transform = camera.object().transform();
  CameraView view;
  view.position = transform.position();
  view.view = viewFromPose(view.position, transform.rotation());
  // Settings out of range in content give a usable view rather than a broken matrix.
  view.fieldOfViewDegrees = std::clamp(camera.fieldOfView, 1.0f, 170.0f);
  view.nearPlane = std::max(camera.nearClip, 0.01f);
  // Near and far must differ or the projection divides by zero: near 5 with far 3 gives a far
  // plane at 5.1.
  view.farPlane = std::max(camera.farClip, view.nearPlane + 0.1f);
  view.orthographic = camera.orthographic;
  view.orthographicHalfHeight = std::max(camera.orthographicSize, 0.01f);
  view.viewport = glm::clamp(camera.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
  view.clearColour = glm::vec3(camera.clearColour);
  // Maps and overlays look straight down from high up: no sky to see, no fog to thicken.
  view.drawSky = !camera.orthographic;
  view.fog = !camera.orthographic;
  // Shadows need more than a quarter of the picture: a half by half viewport is exactly 0.25 and
  // gets none, while a half-height split screen does.
  view.shadows = !camera.orthographic && camera.viewport.z * camera.viewport.w > 0.25f;
  view.minimap = camera.object().getComponent<Minimap>() != nullptr;
  return view;
}

CameraView defaultCamera() {
  CameraView view;
  view.view = viewFromPose(view.position, glm::quatLookAtLH(glm::normalize(-view.position), glm::vec3(0, 1, 0)));
  return view;
}

// A sky material's colour, when set, is its zenith; white (the default) keeps the day sky.
void readSky(const Material& material, FrameView& frame) {
  const glm::vec3 tint(material.color);
  if (tint != glm::vec3(1.0f)) {
    frame.sky.zenith = tint;
    // Blends 60% of the way to white: a tint of (0.2, 0.4, 0.8) gives a horizon of (0.68, 0.76,
    // 0.92).
    frame.sky.horizon = glm::mix(tint, glm::vec3(1.0f), 0.6f);
  }
  frame.sky.rotationDegrees = material.getFloat("_Rotation", 0.0f);
  // Must follow the horizon's change above, so that distant meshes fade into the colour behind
  // them.
  frame.lighting.fogColour = frame.sky.horizon;
  frame.hasSky = true;
}

}  // namespace

SceneFrame SceneReader::read(const Scene& scene) {
  SceneFrame frame;
  // The pose reader gets the frame's game time before any world matrix is asked of it below.
  poses_.beginFrame(scene.runtime().clock().gameTime());
  std::vector<const Camera*> cameras;
  const Sky* sky = nullptr;
  scene.forEachObject([&](SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (const auto* renderer = dynamic_cast<const ShapeRenderer*>(component.get())) {
        frame.view.meshes.push_back(meshOf(*renderer, poses_.worldMatrix(object)));
      } else if (const auto* line = dynamic_cast<const LineRenderer*>(component.get())) {
        // Lines bring their own world-space ends, so they do not go through the pose reader.
        if (MeshDraw draw; lineOf(*line, draw)) frame.view.meshes.push_back(draw);
      } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get())) {
        readParticles(emitter->particles(), *emitter, frame.view.particles);
      } else if (const auto* mark = dynamic_cast<const MinimapMark*>(component.get())) {
        frame.view.mapMarks.push_back({object.transform().position(), mark->color, std::max(mark->size, 0.0f)});
      } else if (const auto* bar = dynamic_cast<const OverheadBar*>(component.get())) {
        readOverheadBar(*bar, object, frame.view.overheadBars);
      } else if (const auto* camera = dynamic_cast<const Camera*>(component.get())) {
        cameras.push_back(camera);
      } else if (const auto* found = dynamic_cast<const Sky*>(component.get()); found != nullptr && sky == nullptr) {
        sky = found;
      }
    }
  });
  // These particles belong to no emitter met in the walk, so each group carries its own look.
  if (const auto* world = scene.trySystem<ParticleWorld>()) {
    for (const LeftoverParticles& group : world->leftovers())
      readParticles(group.particles, group.look, frame.view.particles);
  }
  if (sky != nullptr) readSky(sky->skyMaterial ? *sky->skyMaterial : defaultMaterial(), frame.view);
  // Lower depths come first, so a higher one is drawn over them. The stable sort keeps cameras of
  // equal depth in the order the scene listed them, which stops overlapping views from swapping.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* camera : cameras) frame.cameras.push_back(cameraViewOf(*camera));
  // A scene without an active camera still gets a view, aimed at the world's origin.
  if (frame.cameras.empty()) frame.cameras.push_back(defaultCamera());
  return frame;
}

}  // namespace engine::render
