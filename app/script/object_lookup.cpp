/*
 * Resolves the names a script writes to live components, objects and field values. A chain is cut
 * at its dots; the first part finds a component in the scene, and step() then moves a ChainPoint
 * along one part at a time, following a stored reference where the next part needs the thing
 * behind it. findScriptObject and readFieldChain share this walk but differ at its end: the first
 * must arrive at an object, the second also accepts a plain value. A step that fails ends in
 * badScript.
 */
#include "app/script/object_lookup.h"

#include "app/script/script_error.h"

#include "engine/animation/bool_parameters.h"
#include "engine/core/type_registry.h"

#include <vector>

namespace app {
namespace {

// Where a field chain has got to: a component, an object, or a field's value.
struct ChainPoint {
  // At most one of component and object is set. When both are null the point stands on a value,
  // and only then do value and type count.
  engine::Component* component = nullptr;
  engine::SceneObject* object = nullptr;
  Json value;
  std::string type;   // the field's type name, when at a value
  std::string label;  // the chain so far, for messages
};

// Both Button.field and Button@Play give Button. With neither mark the search returns npos and the
// whole text is kept.
std::string_view typePart(std::string_view spec) { return spec.substr(0, spec.find_first_of(".@")); }

const engine::TypeDescription* componentType(std::string_view name) {
  return engine::TypeRegistry::global().find(name);
}

// Keeps empty pieces: "a..b" gives "a", "" and "b", which lets walkChain refuse the empty step.
std::vector<std::string_view> splitAtDots(std::string_view chain) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    std::size_t dot = chain.find('.', start);
    // For the last part dot is npos; the count is then larger than what is left, and substr stops
    // at the end of the text.
    parts.push_back(chain.substr(start, dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

std::string fieldNames(const engine::TypeDescription& type) {
  std::string names;
  for (const auto& field : type.fields) names += (names.empty() ? "" : ", ") + field.name;
  return names.empty() ? "none" : names;
}

// Reads a stored reference as a scene path. Null means the reference is unset, and a path that
// finds nothing means its object is gone; each gets its own message.
engine::SceneObject& objectAtPath(const engine::Scene& scene, const Json& path, const std::string& label) {
  if (path.is_null()) badScript("{} is empty", label);
  if (!path.is_string()) badScript("{} holds {}, not an object", label, engine::jsonTypeName(path));
  engine::SceneObject* object = scene.tryFind(path.get<std::string>());
  if (object == nullptr) badScript("{} points at \"{}\", which is gone", label, path.get<std::string>());
  return *object;
}

ChainPoint intoField(const ChainPoint& at, std::string_view name) {
  const engine::TypeDescription& type = at.component->description();
  const engine::FieldDescription* field = type.field(name);
  // A field the type itself describes under this name comes first; the switch is only the
  // fallback.
  if (field == nullptr && name == kEnabledSwitch) {
    // The component's own switch, which a scene file sets with "enabled" beside its fields.
    return {nullptr, nullptr, Json(at.component->isEnabled()), "bool", at.label + "." + std::string(name)};
  }
  if (field == nullptr) badScript("{} has no field \"{}\" (fields: {})", type.name, name, fieldNames(type));
  return {nullptr, nullptr, field->read(*at.component), field->typeName(), at.label + "." + std::string(name)};
}

ChainPoint intoComponent(const ChainPoint& at, std::string_view typeName) {
  engine::Component* component = at.object->getComponent(typeName);
  if (component == nullptr) badScript("{} ({}) has no {} component", at.label, at.object->path(), typeName);
  return {component, nullptr, {}, "", at.label + "." + std::string(typeName)};
}

// A value that refers to an object or component becomes that thing.
ChainPoint followReference(const engine::Scene& scene, const ChainPoint& at) {
  if (at.type != "object" && componentType(at.type) == nullptr) {
    badScript("{} is a {} value, not an object or component", at.label, at.type);
  }
  // Both kinds of reference hold an object's path. For a component, the field's type then says
  // which one to take from that object.
  engine::SceneObject& object = objectAtPath(scene, at.value, at.label);
  if (at.type == "object") return {nullptr, &object, {}, "", at.label};
  engine::Component* component = object.getComponent(at.type);
  if (component == nullptr) badScript("{} ({}) has no {} component", at.label, object.path(), at.type);
  return {component, nullptr, {}, "", at.label};
}

ChainPoint intoEntry(const ChainPoint& at, std::string_view part) {
  auto index = integerFromText(part);
  if (!index || *index < 0) badScript("{} is an array: pick an entry by number, not \"{}\"", at.label, part);
  // With 3 entries, 2 passes and 3 is refused. Negative numbers are already out, so the unsigned
  // cast keeps the value.
  if (static_cast<std::size_t>(*index) >= at.value.size()) {
    badScript("{} has no entry {} (it has {})", at.label, *index, at.value.size());
  }
  // Cutting two characters takes the [] off the type: "object[]" becomes "object", so the entry
  // can be followed as a reference.
  return {nullptr, nullptr, at.value[*index], at.type.substr(0, at.type.size() - 2),
          at.label + "." + std::string(part)};
}

// An animation state machine's boolean by name (`Animator.parameters.isAttack`). Any name may
// be set, and one never set reads false, as the Animator itself reads it.
ChainPoint intoParameter(const ChainPoint& at, std::string_view name) {
  auto found = at.value.find(std::string(name));
  Json value = found != at.value.end() ? *found : Json(false);
  return {nullptr, nullptr, std::move(value), "bool", at.label + "." + std::string(name)};
}

// A value written as a JSON object (a material's colour and floats): a name picks its member.
ChainPoint intoMember(const ChainPoint& at, std::string_view name) {
  auto found = at.value.find(std::string(name));
  if (found == at.value.end()) badScript("{} has no member \"{}\"", at.label, name);
  const Json& value = *found;
  // A JSON member has no declared type, so one is named from its shape. "value[]" lets step() pick
  // entries from an array, and each entry then has the type "value".
  std::string type = value.is_array() ? "value[]" : value.is_boolean() ? "bool" : value.is_number() ? "float" : "value";
  return {nullptr, nullptr, value, type, at.label + "." + std::string(name)};
}

// The order of the tests matters. Component and object points carry no value, so they go first.
// Parameters must come before plain JSON objects, because intoParameter reads an unset name as
// false where intoMember would refuse it.
ChainPoint step(const engine::Scene& scene, const ChainPoint& at, std::string_view part) {
  if (at.component != nullptr) return intoField(at, part);
  if (at.object != nullptr) return intoComponent(at, part);
  if (at.type.ends_with("[]")) return intoEntry(at, part);
  if (at.type == engine::FieldCodec<engine::BoolParameters>::typeName()) return intoParameter(at, part);
  if (at.value.is_object()) return intoMember(at, part);
  // followReference either throws or returns a point with a component or an object set, so the
  // inner call takes one of the first two branches and goes no deeper.
  return step(scene, followReference(scene, at), part);
}

ChainPoint walkChain(const engine::Scene& scene, std::string_view chain) {
  std::vector<std::string_view> parts = splitAtDots(chain);
  ChainPoint at{&findScriptComponent(scene, parts.front()), nullptr, {}, "", std::string(parts.front())};
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].empty()) badScript("\"{}\" has an empty step", chain);
    at = step(scene, at, parts[i]);
  }
  return at;
}

// A bare name must be unique in the scene. Duplicates are refused, not settled by order, and the
// message offers the first one's path as a way to be exact.
engine::SceneObject& objectByName(const engine::Scene& scene, std::string_view name) {
  std::vector<engine::SceneObject*> named = scene.findAllNamed(name);
  if (named.size() == 1) return *named.front();
  if (named.empty()) badScript("no object named \"{}\" in scene \"{}\"", name, scene.name());
  badScript("{} objects are named \"{}\" in scene \"{}\"; use a path such as \"{}\"", named.size(), name, scene.name(),
            named.front()->path());
}

}  // namespace

bool startsWithComponentType(std::string_view spec) {
  std::string_view type = typePart(spec);
  // Something must follow the type: "Button@Play" passes, while "Button" alone does not and is
  // looked up as an object's name.
  return type.size() < spec.size() && componentType(type) != nullptr;
}

// Needs no scene, so it can be used on a script line before anything is loaded.
const engine::TypeDescription& requireComponentType(std::string_view spec) {
  std::string_view type = typePart(spec);
  const engine::TypeDescription* description = componentType(type);
  if (description == nullptr) badScript("no component type \"{}\"", type);
  return *description;
}

engine::Component& findScriptComponent(const engine::Scene& scene, std::string_view spec) {
  std::size_t at = spec.find('@');
  std::string_view typeName = spec.substr(0, at);
  if (componentType(typeName) == nullptr) badScript("no component type \"{}\"", typeName);
  if (at != std::string_view::npos) {
    // The text after '@' may take any form findScriptObject knows. The two functions can call each
    // other in turn, but each round gets a shorter text, so this ends.
    engine::SceneObject& object = findScriptObject(scene, spec.substr(at + 1));
    engine::Component* component = object.getComponent(typeName);
    if (component == nullptr) badScript("object {} has no {} component", object.path(), typeName);
    return *component;
  }
  engine::Component* component = scene.findComponent(typeName);
  // Runs only when the plain search finds nothing, so a component found by the plain search takes
  // precedence.
  if (component == nullptr) component = scene.findComponent(typeName, true);
  if (component == nullptr) badScript("no {} component in scene \"{}\"", typeName, scene.name());
  return *component;
}

engine::SceneObject& findScriptObject(const engine::Scene& scene, std::string_view spec) {
  if (spec.empty()) badScript("an object name is missing");
  if (spec.front() == '/') {
    engine::SceneObject* object = scene.tryFind(spec);
    if (object == nullptr) badScript("no object at \"{}\" in scene \"{}\"", spec, scene.name());
    return *object;
  }
  // A text that begins with a known type and a dot or '@' is read as a chain, even if an object
  // has that very name; such an object has to be given by its path.
  if (!startsWithComponentType(spec)) return objectByName(scene, spec);
  ChainPoint end = walkChain(scene, spec);
  if (end.component != nullptr) return end.component->object();
  if (end.object != nullptr) return *end.object;
  // The chain ended on a value, which must be a reference. followReference throws otherwise, so
  // when component is null here, object is set.
  ChainPoint target = followReference(scene, end);
  return target.component != nullptr ? target.component->object() : *target.object;
}

// A chain that ends on a component or object gives the object's path as text. A reference field in
// last place is not followed: its stored value is returned as read.
Json readFieldChain(const engine::Scene& scene, std::string_view chain) {
  ChainPoint end = walkChain(scene, chain);
  if (end.component != nullptr) return end.component->object().path();
  if (end.object != nullptr) return end.object->path();
  return end.value;
}

}  // namespace app
