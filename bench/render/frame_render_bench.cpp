// Frame time of a busy level at 1280x720 with software rendering (Mesa's llvmpipe): a city
// block of buildings, cars, trees, a dinosaur, particles and a HUD. The argument is the
// number of buildings; cars and trees scale with it, so the cost per moving thing shows.

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/materials/shape_renderer.h"
#include "engine/materials/sky.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/headless_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using engine::ShapeKind;

// Sets the look on the renderer's own material, so calls sharing a texture name still carry their
// own colour. The object comes back for callers that want to add more to it; the ones here ignore
// it.
engine::SceneObject& shape(engine::Scene& scene, const char* name, ShapeKind kind, glm::vec3 at, glm::vec3 size,
                           glm::vec4 colour, const char* texture = "") {
  auto& object = scene.createObject(name);
  object.transform().setPosition(at);
  auto& renderer = object.addComponent<engine::ShapeRenderer>();
  renderer.shape = kind;
  renderer.size = size;
  renderer.material().color = colour;
  renderer.material().texture = texture;
  return object;
}

// Each widget is a child of the one object that holds the Canvas, so the whole HUD hangs from a
// single root.
void buildHud(engine::Scene& scene) {
  auto& hud = scene.createObject("HUD");
  hud.addComponent<engine::Canvas>();
  auto widget = [&](const char* name, glm::vec2 at, glm::vec2 size) -> engine::SceneObject& {
    auto& object = scene.createObject(name, &hud);
    auto& rect = object.addComponent<engine::UiRect>();
    // Anchor and pivot name the same corner, so `at` is the offset of that corner of the widget
    // from the same corner of its parent.
    rect.anchor = rect.pivot = {0, 0};
    rect.position = at;
    rect.size = size;
    return object;
  };
  widget("Health", {20, 20}, {300, 30}).addComponent<engine::Slider>().setValue(0.7f);
  auto& counter = widget("Buildings", {20, 60}, {220, 50});
  counter.addComponent<engine::Image>().color = {0, 0, 0, 0.5f};
  counter.addComponent<engine::Text>().text = "3 / 10";
  widget("Timer", {540, 20}, {200, 50}).addComponent<engine::Text>().text = "01:23";
}

// Creates 5 objects per building plus 9 that do not scale (camera, sky, ground, dinosaur, dust and
// the HUD's four), so 20 buildings give 109 objects and 100 give 509.
void buildCity(engine::Scene& scene, int buildings) {
  auto& eye = scene.createObject("Camera");
  eye.transform().setPosition({0, 8, -18});
  eye.transform().lookAt({0, 1, 10});
  eye.addComponent<engine::Camera>();
  scene.createObject("Sky").addComponent<engine::Sky>();
  shape(scene, "Ground", ShapeKind::Plane, {0, 0, 0}, {400, 1, 400}, {0.35f, 0.55f, 0.25f, 1}, "grass");
  for (int i = 0; i < buildings; ++i) {
    // Ten buildings to a row: i = 23 is column 3 of row 2, so x = (3 - 5) * 14 = -28 and z = 2 *
    // 16 + 10 = 42. The integer division in z is what keeps a row on one line.
    const float x = static_cast<float>((i % 10) - 5) * 14.0f;
    const float z = static_cast<float>(i / 10) * 16.0f + 10.0f;
    shape(scene, "Building", ShapeKind::Box, {x, 6, z}, {9, 12 + (i % 4) * 3.0f, 9}, {0.8f, 0.75f, 0.7f, 1}, "windows");
    shape(scene, "Car", ShapeKind::Box, {x + 6, 0.6f, z - 6}, {1.8f, 1.2f, 4}, {0.2f, 0.3f, 0.9f, 1});
    shape(scene, "Wheel", ShapeKind::Cylinder, {x + 6, 0.4f, z - 7.4f}, {0.8f, 0.3f, 0.8f}, {0.1f, 0.1f, 0.1f, 1});
    shape(scene, "Trunk", ShapeKind::Cylinder, {x - 6, 1.5f, z - 6}, {0.5f, 3, 0.5f}, {0.45f, 0.3f, 0.2f, 1}, "bark");
    shape(scene, "Crown", ShapeKind::Sphere, {x - 6, 4, z - 6}, {3, 3, 3}, {0.2f, 0.55f, 0.2f, 1}, "leaves");
  }
  shape(scene, "Dinosaur", ShapeKind::Capsule, {0, 2, 0}, {2, 4, 2}, {0.3f, 0.6f, 0.25f, 1}, "scales");
  auto& dust = scene.createObject("Dust");
  auto& emitter = dust.addComponent<engine::ParticleEmitter>();
  // The burst below is the sole source of particles. It asks for exactly maxParticles, and the
  // long lifetime keeps them alive, so the particle load is the same in each frame drawn.
  emitter.playOnStart = false;
  emitter.lifetime = 100.0f;
  emitter.maxParticles = 400;
  buildHud(scene);
  emitter.burst(400);
}

void busyFrame(benchmark::State& state) {
  std::string error;
  auto renderer = engine::render::HeadlessRenderer::create({1280, 720}, error);
  if (!renderer) {
    state.SkipWithError(("no software GL context: " + error).c_str());
    return;
  }
  engine::Runtime runtime;
  buildCity(runtime.scene(), static_cast<int>(state.range(0)));
  // The one step taken. The loop below only draws, so the scene stands still and simulation time
  // stays out of the figure.
  runtime.step();
  for (auto _ : state) {
    renderer->draw(runtime.scene());  // includes the read back, as a screenshot pays it
  }
  state.counters["objects"] = static_cast<double>(runtime.scene().objectCount());
  state.SetLabel(renderer->rendererName());
}

// Wall time, because llvmpipe rasterises on worker threads whose work the main thread's CPU time
// would miss.
BENCHMARK(busyFrame)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
