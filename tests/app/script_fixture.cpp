/*
 * Supplies script tests with two scenes and a component whose fields and operations are reached by
 * their registered names. The constructor resets the static game constants and registers the scene
 * builders, but loads neither scene; a script's load line or the test does that. Each run makes a
 * new runner over the same runtime, language, log and output stream, so what one run changes is
 * still there for the next run in that test.
 */
#include "tests/app/script_fixture.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/materials/shape_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace app_tests {

// The total is logged after the addition, so adding 2 to a new probe logs "probe count is 2",
// which a script can look for.
void ScriptProbe::add(int amount) {
  count += amount;
  engine::logInfo("probe count is {}", count);
}

// Game time stands still from here on, while frames go on being counted.
void ScriptProbe::pause() { runtime().clock().setTimeScale(0.0f); }

void ScriptProbe::fail() { engine::throwFault("the probe fails on purpose"); }

// Scripts and button bindings use these strings, and error messages list them in this order, so
// renaming or reordering them breaks expected texts.
RAMPAGE_COMPONENT(ScriptProbe) {
  d.field("count", &ScriptProbe::count);
  d.field("speed", &ScriptProbe::speed);
  d.field("label", &ScriptProbe::label);
  d.field("partner", &ScriptProbe::partner);
  d.field("target", &ScriptProbe::target);
  d.field("targets", &ScriptProbe::targets);
  d.operation("add", &ScriptProbe::add);
  d.operation("bump", &ScriptProbe::bump);
  d.operation("rename", &ScriptProbe::rename);
  d.operation("pause", &ScriptProbe::pause);
  d.operation("fail", &ScriptProbe::fail);
}

namespace {

// The binding holds the probe's object and two names, so "bump" must match a registered operation.
engine::Button& button(engine::Scene& scene, const char* name, engine::SceneObject& hud, ScriptProbe& target) {
  auto& button = scene.createObject(name, &hud).addComponent<engine::Button>();
  engine::OperationBinding binding;
  binding.target.reset(&target.object());
  binding.component = "ScriptProbe";
  binding.operation = "bump";
  button.onClick.push_back(binding);
  return button;
}

void buildArena(engine::Scene& scene) {
  auto& manager = scene.createObject("Managers").addComponent<ScriptProbe>();
  auto& world = scene.createObject("World");
  auto& crate = scene.createObject("Crate", &world);
  manager.partner.reset(&crate.addComponent<ScriptProbe>());
  auto& paint = crate.addComponent<engine::ShapeRenderer>();
  paint.materials.resize(1);
  paint.material(0).setTextureOffset("_MainTex", {0.0f, 0.5f});
  paint.setEnabled(false);
  manager.target.reset(&crate);
  crate.addComponent<engine::Animator>().setBool("isRun", true);
  scene.createObject("Hidden", &world, false);
  auto& hud = scene.createObject("HUD");
  manager.targets = {engine::ObjectHandle(&crate), engine::ObjectHandle(&hud)};
  scene.createObject("carScore", &hud).addComponent<engine::Text>().text = "0 / 3";
  button(scene, "Play", hud, manager);
  button(scene, "Locked", hud, manager).interactable = false;
  // Two root objects share a name so that a plain "Twin" is ambiguous.
  scene.createObject("Twin");
  scene.createObject("Twin");
}

}  // namespace

ScriptTest::ScriptTest() {
  GameConstants::resetToInitialValues();
  addScene("Arena", buildArena);
  addScene("Other", [](engine::Scene& scene) { scene.createObject("Lonely"); });
}

app::ScriptOutcome ScriptTest::run(const std::string& script) {
  return app::ScriptRunner(runtime(), language, log, out).run(script, "test.script");
}

// Needs Arena to be loaded, since the result of the search is used without a check.
ScriptProbe& ScriptTest::manager() { return *scene().find("/Managers")->getComponent<ScriptProbe>(); }

}  // namespace app_tests
