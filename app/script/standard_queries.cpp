// The queries of expect and print.
#include "app/script/game_state_record.h"
#include "app/script/object_lookup.h"
#include "app/script/script_error.h"
#include "app/script/standard_language.h"

#include "engine/animation/animator.h"
#include "engine/store/progress_store.h"
#include "engine/ui/text.h"

#include <cmath>

namespace app {
namespace {

using Form = ScriptQuery::Form;

Json firstText(ScriptContext& script, std::string_view spec) {
  engine::SceneObject& object = findScriptObject(script.scene(), spec);
  // Hidden panels count: a script may check a text before the panel is shown.
  auto* text = object.getComponentInChildren<engine::Text>(true);
  if (text == nullptr) badScript("no text element on or under {}", object.path());
  return text->text;
}

// Every text element, in the order the game finds them (the object's own first, then its
// children's, depth first): a panel with a label and a count reads as both.
Json allTexts(ScriptContext& script, std::string_view spec) {
  engine::SceneObject& object = findScriptObject(script.scene(), spec);
  Json texts = Json::array();
  for (auto* text : object.getComponentsInChildren<engine::Text>(true)) texts.push_back(text->text);
  return texts;
}

// The flags of the first Animator on the object or under it, switched off or not: a
// dialog's shrink flag sits on an animator among its children.
Json animatorFlags(ScriptContext& script, std::string_view spec) {
  engine::SceneObject& object = findScriptObject(script.scene(), spec);
  auto* animator = object.getComponentInChildren<engine::Animator>(true);
  if (animator == nullptr) badScript("no Animator on or under {}", object.path());
  return engine::FieldCodec<engine::BoolParameters>::toJson(animator->parameters);
}

Json position(ScriptContext& script, std::string_view spec) {
  glm::vec3 p = findScriptObject(script.scene(), spec).transform().position();
  return Json::array({p.x, p.y, p.z});
}

// Euler angles as the engine reports them, each from 0 up to 360, to a ten-thousandth of a
// degree so that a script can write the angle it expects (100, not 99.99999).
Json eulerAngles(glm::vec3 degrees) {
  Json angles = Json::array();
  for (int axis = 0; axis < 3; ++axis) {
    double rounded = std::round(static_cast<double>(degrees[axis]) * 1e4) / 1e4 + 0.0;  // no -0
    angles.push_back(rounded >= 360.0 ? rounded - 360.0 : rounded);
  }
  return angles;
}

Json rotation(ScriptContext& script, std::string_view spec) {
  return eulerAngles(findScriptObject(script.scene(), spec).transform().eulerDegrees());
}

Json localRotation(ScriptContext& script, std::string_view spec) {
  return eulerAngles(findScriptObject(script.scene(), spec).transform().localEulerDegrees());
}

Json localScale(ScriptContext& script, std::string_view spec) {
  glm::vec3 s = findScriptObject(script.scene(), spec).transform().localScale();
  return Json::array({s.x, s.y, s.z});
}

// Whether the scene holds the object now: false once it has been removed (a wrecked car, a
// fallen building). A path or a name is looked for; a field chain must still resolve.
Json exists(ScriptContext& script, std::string_view spec) {
  const engine::Scene& scene = script.scene();
  if (spec.starts_with('/')) return Json(scene.tryFind(spec) != nullptr);
  if (!startsWithComponentType(spec)) return Json(!scene.findAllNamed(spec).empty());
  findScriptObject(scene, spec);
  return Json(true);
}

Json storedValue(ScriptContext& script, std::string_view key) {
  auto& store = script.runtime.service<engine::ProgressStore>();
  if (!store.hasKey(key)) return nullptr;
  return store.getInt(key, 0);
}

}  // namespace

void addStandardQueries(ScriptQueries& queries) {
  queries.add({"scene", Form::Word, "scene", [](ScriptContext& s, auto) { return Json(s.scene().name()); }});
  queries.add(
      {"frame", Form::Word, "frame", [](ScriptContext& s, auto) { return Json(s.runtime.clock().frameCount()); }});
  queries.add({"time", Form::Word, "time", [](ScriptContext& s, auto) { return Json(s.runtime.clock().gameTime()); }});
  queries.add({"quit", Form::Word, "quit", [](ScriptContext& s, auto) { return Json(s.runtime.quitRequested()); }});
  queries.add({"log", Form::Word, "log", [](ScriptContext& s, auto) { return Json(s.log.joined()); }});
  queries.add({"active", Form::WordAndObject, "active OBJECT", [](ScriptContext& s, std::string_view spec) {
                 return Json(findScriptObject(s.scene(), spec).activeInHierarchy());
               }});
  queries.add({"exists", Form::WordAndObject, "exists OBJECT", exists});
  queries.add({"text", Form::WordAndObject, "text OBJECT", firstText});
  queries.add({"texts", Form::WordAndObject, "texts OBJECT", allTexts});
  queries.add({"animator", Form::WordAndObject, "animator OBJECT", animatorFlags});
  queries.add({"position", Form::WordAndObject, "position OBJECT", position});
  queries.add({"rotation", Form::WordAndObject, "rotation OBJECT", rotation});
  queries.add({"localRotation", Form::WordAndObject, "localRotation OBJECT", localRotation});
  queries.add({"scale", Form::WordAndObject, "scale OBJECT", localScale});
  queries.add({"state", Form::Dotted, "state.FIELD",
               [](ScriptContext&, std::string_view field) { return gameStateField(field).read(); },
               [](std::string_view field) { gameStateField(field); }});
  queries.add({"store", Form::Dotted, "store.KEY", storedValue});
  queries.setFieldQuery({"", Form::Dotted, "COMPONENT[@OBJECT].FIELD",
                         [](ScriptContext& s, std::string_view chain) { return readFieldChain(s.scene(), chain); },
                         [](std::string_view chain) { requireComponentType(chain); }});
}

}  // namespace app
