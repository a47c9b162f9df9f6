// call COMPONENT[@OBJECT] OPERATION [ARGS...] · set COMPONENT[@OBJECT].FIELD VALUE · click OBJECT
// move OBJECT to OBJECT|X Y Z · turn OBJECT to OBJECT|X Y Z
#include "app/script/argument_checks.h"
#include "app/script/object_lookup.h"
#include "app/script/operation_arguments.h"
#include "app/script/script_error.h"
#include "app/script/standard_language.h"

#include "engine/core/scene_file_json.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_hit_test.h"

namespace app {
namespace {

std::string operationNames(const engine::TypeDescription& type) {
  std::string names;
  for (const auto& op : type.operations) names += (names.empty() ? "" : ", ") + op.signature();
  return names.empty() ? "none" : names;
}

void checkCall(const ScriptWords& arguments, const ScriptLanguage&) {
  const engine::TypeDescription& type = requireComponentType(arguments[0].text);
  const engine::OperationDescription* operation = type.operation(arguments[1].text);
  if (operation == nullptr) {
    badScript("{} has no operation \"{}\" (operations: {})", type.name, arguments[1].text, operationNames(type));
  }
  operationArguments(*operation, type.name + "." + operation->signature(),
                     ScriptWords(arguments.begin() + 2, arguments.end()));
}

// The call runs like a button's: a fault inside the game's operation is logged with the
// object and component, and the script goes on.
void callOperation(ScriptContext& script, const ScriptWords& arguments) {
  engine::Component& component = findScriptComponent(script.scene(), arguments[0].text);
  const engine::OperationDescription& operation = *component.description().operation(arguments[1].text);
  std::string label = std::string(component.typeName()) + "." + operation.signature();
  Json values = operationArguments(operation, label, ScriptWords(arguments.begin() + 2, arguments.end()));
  ScriptReferenceResolver resolver(script.scene());
  component.scene().guarded(component, operation.name, [&] { operation.call(component, values, &resolver); });
}

// COMPONENT[@OBJECT].FIELD split at the dot after the component (an object named after '@'
// ends at its first dot, as in queries).
struct FieldTarget {
  std::string_view component;
  std::string_view field;
};

FieldTarget fieldTarget(std::string_view spec) {
  std::size_t at = spec.find('@');
  std::size_t dot = spec.find('.', at == std::string_view::npos ? 0 : at);
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == spec.size()) {
    badScript("write set COMPONENT[@OBJECT].FIELD VALUE, not \"{}\"", spec);
  }
  FieldTarget target{spec.substr(0, dot), spec.substr(dot + 1)};
  if (target.field.find('.') != std::string_view::npos) {
    badScript("set writes one field of one component: \"{}\" is a chain", spec);
  }
  return target;
}

// Null for the component's own enabled switch, which its type describes as no field.
const engine::FieldDescription* targetField(std::string_view spec) {
  FieldTarget target = fieldTarget(spec);
  const engine::TypeDescription& type = requireComponentType(target.component);
  const engine::FieldDescription* field = type.field(target.field);
  if (field == nullptr && target.field != kEnabledSwitch) badScript("{} has no field \"{}\"", type.name, target.field);
  return field;
}

// As a scene file writes it: numbers and flags as themselves, a bare word given to a text
// field as that text, an object or component as the script names it (`absent` for none),
// and vectors and lists as JSON ("[1, 2, 3]").
Json fieldValue(const engine::FieldDescription& field, const ScriptWord& word) {
  std::string type = field.typeName();
  if (type == "bool" || type == "int" || type == "float") return scalarFromWord(word);
  if (type == "string") return Json(word.text);
  if (type == "object" || engine::TypeRegistry::global().find(type) != nullptr) {
    // `absent`, bare, empties the reference, as a scene that leaves it unset.
    return !word.quoted && word.text == "absent" ? Json(nullptr) : Json(word.text);
  }
  // Read as the scene files are, so a value nested past their limit is refused, not recursed.
  std::string error;
  auto parsed = engine::parseJsonText(word.text, "the value", error);
  if (parsed == nullptr) badScript("{} takes a {} value written as JSON: {}", field.label, type, error);
  return parsed->root().toJson();
}

void checkSet(const ScriptWords& arguments, const ScriptLanguage&) {
  // No description: the enabled switch, which takes true or false.
  const engine::FieldDescription* field = targetField(arguments[0].text);
  // A plain value that cannot fit the field is the script's fault, found before it runs;
  // references are checked when the line runs, against the scene then loaded.
  try {
    if (field == nullptr) {
      checkPlainValue("bool", scalarFromWord(arguments[1]));
    } else {
      checkPlainValue(field->typeName(), fieldValue(*field, arguments[1]));
    }
  } catch (const engine::ContentFault& fault) {
    badScript("{}: {}", field == nullptr ? std::string(arguments[0].text) : field->label, fault.what());
  }
}

// Writes the field as the scene file would have set it. A component that reads the field
// only when it starts sees the new value when it is set between `load` and the first frame.
void setField(ScriptContext& script, const ScriptWords& arguments) {
  FieldTarget target = fieldTarget(arguments[0].text);
  engine::Component& component = findScriptComponent(script.scene(), target.component);
  const engine::FieldDescription* described = component.description().field(target.field);
  if (described == nullptr) {  // the enabled switch; checked to be true or false
    component.setEnabled(scalarFromWord(arguments[1]).get<bool>());
    return;
  }
  const engine::FieldDescription& field = *described;
  Json value = fieldValue(field, arguments[1]);
  ScriptReferenceResolver resolver(script.scene());
  try {
    field.write(component, value, &resolver);
  } catch (const engine::ContentFault& fault) {
    badScript("{} on {}: {}", field.label, component.object().path(), fault.what());
  }
}

void click(ScriptContext& script, const ScriptWords& arguments) {
  engine::SceneObject& object = findScriptObject(script.scene(), arguments[0].text);
  auto* button = object.getComponent<engine::Button>();
  if (button == nullptr) badScript("object {} has no Button", object.path());
  // A click is the player's tap on the button: a modal panel over it takes the tap.
  if (engine::SceneObject* panel = engine::blockerOver(script.scene(), *button)) {
    engine::logInfo("script: {}: button {} ignored the click ({} is over it)", script.where(), object.path(),
                    panel->path());
    return;
  }
  if (!button->press())
    engine::logInfo("script: {}: button {} ignored the click (not interactable or not active)", script.where(),
                    object.path());
}

// `move` and `turn` share one shape: OBJECT to OBJECT, or OBJECT to three numbers.
void checkToObjectOrThreeNumbers(const ScriptWords& arguments, std::string_view command, std::string_view threeNumbers,
                                 std::string_view eachNumber) {
  if (arguments[1].text != "to" || arguments[1].quoted) badScript("write {} OBJECT to OBJECT|X Y Z", command);
  if (arguments.size() == 4) badScript("{}: X Y Z", threeNumbers);
  if (arguments.size() == 5) {
    for (std::size_t i = 2; i < 5; ++i) requireNumber(arguments[i], eachNumber);
  }
}

void checkMove(const ScriptWords& arguments, const ScriptLanguage&) {
  checkToObjectOrThreeNumbers(arguments, "move", "a position needs three numbers", "a coordinate");
}

void move(ScriptContext& script, const ScriptWords& arguments) {
  engine::SceneObject& object = findScriptObject(script.scene(), arguments[0].text);
  glm::vec3 target = arguments.size() == 3
                         ? findScriptObject(script.scene(), arguments[2].text).transform().position()
                         : glm::vec3(requireNumber(arguments[2], "X"), requireNumber(arguments[3], "Y"),
                                     requireNumber(arguments[4], "Z"));
  object.transform().setPosition(target);
}

void checkTurn(const ScriptWords& arguments, const ScriptLanguage&) {
  checkToObjectOrThreeNumbers(arguments, "turn", "a rotation needs three angles in degrees", "an angle");
}

void turn(ScriptContext& script, const ScriptWords& arguments) {
  engine::SceneObject& object = findScriptObject(script.scene(), arguments[0].text);
  if (arguments.size() == 3) {
    object.transform().setRotation(findScriptObject(script.scene(), arguments[2].text).transform().rotation());
    return;
  }
  object.transform().setEulerDegrees(
      {requireNumber(arguments[2], "X"), requireNumber(arguments[3], "Y"), requireNumber(arguments[4], "Z")});
}

}  // namespace

void addObjectCommands(ScriptCommands& commands) {
  commands.add({"call", "COMPONENT[@OBJECT] OPERATION [ARGS...]", 2, kAnyNumber, checkCall, callOperation});
  commands.add({"set", "COMPONENT[@OBJECT].FIELD VALUE", 2, 2, checkSet, setField});
  commands.add({"click", "OBJECT", 1, 1, nullptr, click});
  commands.add({"move", "OBJECT to OBJECT|X Y Z", 3, 5, checkMove, move});
  commands.add({"turn", "OBJECT to OBJECT|X Y Z", 3, 5, checkTurn, turn});
}

}  // namespace app
