/*
 * Turns a scene, or one object's subtree, into indented text by a depth-first walk. dumpScene
 * starts appendObject on each root or on the given object; that writes the object's line, then its
 * components, then calls itself for the children. Field values and rounded vectors both go through
 * appendValue, so a float prints by the same rule wherever it stands.
 */
#include "engine/core/scene_dump.h"

#include "engine/core/printable_text.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

// Field values are floats widened to double; print the float, or the double when the value
// did not come from one.
std::string formatNumber(double value) {
  auto narrow = static_cast<float>(value);
  // The float 0.1f widens to 0.10000000149011612; narrowing it back loses nothing, so it prints as
  // 0.1. A double such as 0.123456789 fails the comparison and keeps its digits.
  if (static_cast<double>(narrow) == value) return fmt::format("{}", narrow);
  return fmt::format("{}", value);
}

void appendValue(std::string& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_float: out += formatNumber(value.get<double>()); break;
    case Json::value_t::array: {
      out += '[';
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i) out += ", ";
        appendValue(out, value[i]);
      }
      out += ']';
      break;
    }
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : value.items()) {
        if (!first) out += ", ";
        first = false;
        out += jsonText(Json(key)) + ": ";
        appendValue(out, item);
      }
      out += '}';
      break;
    }
    default: out += jsonText(value); break;
  }
}

// Transforms come from arithmetic (a rotation read back from its quaternion); round away the
// last bits so the dump of a scene stays the same from run to run and machine to machine.
std::string formatVector(glm::vec3 v) {
  Json a = Json::array();
  for (int i = 0; i < 3; ++i) {
    float rounded = std::round(v[i] * 1e4f) / 1e4f;
    // A tiny negative such as -0.00001 rounds to -0, which equals 0.0f but would print its sign;
    // the swap gives plain 0.
    a.push_back(rounded == 0.0f ? 0.0f : rounded);
  }
  return dumpValue(a);
}

bool isZero(glm::vec3 v) { return glm::all(glm::lessThan(glm::abs(v), glm::vec3(1e-5f))); }

void appendComponent(std::string& out, const Component& component, std::size_t indent) {
  out.append(indent, ' ');
  out += component.typeName();
  if (!component.isEnabled()) out += " (disabled)";
  const auto& fields = component.description().fields;
  if (!fields.empty()) out += ' ';
  for (const FieldDescription& field : fields) {
    out += fmt::format(" {}=", field.name);
    appendValue(out, field.read(component));
  }
  out += '\n';
}

void appendObject(std::string& out, const SceneObject& object, std::size_t depth) {
  // Returning here leaves out the whole subtree too, since the children are visited last.
  if (object.isRemoved()) return;
  out.append(depth * 2, ' ');
  out += fmt::format("- {}  tag={} {}", printableText(object.name()), jsonText(Json(object.tag())),
                     object.activeSelf() ? "active" : "inactive");
  if (object.keptAcrossLoads()) out += " kept";
  const Transform& t = object.transform();
  if (!isZero(t.localPosition())) out += " position=" + formatVector(t.localPosition());
  if (!isZero(t.localEulerDegrees())) out += " rotation=" + formatVector(t.localEulerDegrees());
  if (!isZero(t.localScale() - glm::vec3(1.0f))) out += " scale=" + formatVector(t.localScale());
  out += '\n';
  for (const auto& component : object.components()) {
    // Components stand four columns past the object's dash and child objects only two, which tells
    // them apart.
    if (!component->isRemoved()) appendComponent(out, *component, depth * 2 + 4);
  }
  for (const SceneObject* child : object.children()) appendObject(out, *child, depth + 1);
}

}  // namespace

std::string dumpValue(const Json& value) {
  std::string out;
  appendValue(out, value);
  return out;
}

std::string dumpScene(const Scene& scene, const SceneObject* from) {
  std::string out;
  // The object starts at depth 0 wherever it sits in the tree, and no scene line is written; a
  // removed one gives an empty string.
  if (from != nullptr) {
    appendObject(out, *from, 0);
    return out;
  }
  out += fmt::format("scene {}\n", jsonText(Json(scene.name())));
  for (const SceneObject* root : scene.roots()) appendObject(out, *root, 0);
  return out;
}

}  // namespace engine
