// call COMPONENT[@OBJECT] OPERATION [ARGS...] · click OBJECT · move OBJECT to OBJECT|X Y Z ·
// turn OBJECT to OBJECT|X Y Z
#include "app/script/argument_checks.h"
#include "app/script/object_lookup.h"
#include "app/script/operation_arguments.h"
#include "app/script/script_error.h"
#include "app/script/standard_language.h"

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

void checkMove(const ScriptWords& arguments, const ScriptLanguage&) {
  if (arguments[1].text != "to" || arguments[1].quoted) badScript("write move OBJECT to OBJECT|X Y Z");
  if (arguments.size() == 4) badScript("a position needs three numbers: X Y Z");
  if (arguments.size() == 5) {
    for (std::size_t i = 2; i < 5; ++i) requireNumber(arguments[i], "a coordinate");
  }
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
  if (arguments[1].text != "to" || arguments[1].quoted) badScript("write turn OBJECT to OBJECT|X Y Z");
  if (arguments.size() == 4) badScript("a rotation needs three angles in degrees: X Y Z");
  if (arguments.size() == 5) {
    for (std::size_t i = 2; i < 5; ++i) requireNumber(arguments[i], "an angle");
  }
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
  commands.add({"click", "OBJECT", 1, 1, nullptr, click});
  commands.add({"move", "OBJECT to OBJECT|X Y Z", 3, 5, checkMove, move});
  commands.add({"turn", "OBJECT to OBJECT|X Y Z", 3, 5, checkTurn, turn});
}

}  // namespace app
