/*
 * Holds the process-wide table of component and record descriptions, and the parts of the JSON
 * codecs that need no template. Registration fills the table through insert and addRecord; the
 * lookups then hand out pointers into it, and create builds a component from one of its
 * descriptions. The codecs check a JSON value before they assign it, and report a mismatch through
 * throwFault with a text from jsonTypeName or jsonText.
 */
#include "engine/core/type_registry.h"

#include "engine/core/log.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

std::string jsonText(const Json& value) {
  // Texts may hold any bytes: a file or a script line that is not UTF-8 still gets a message.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Scalars are shown with their value, arrays and objects by kind alone, so a message stays short
// however much they hold.
std::string jsonTypeName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "nothing";
    case Json::value_t::boolean: return "a flag (" + jsonText(value) + ")";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer (" + jsonText(value) + ")";
    case Json::value_t::number_float: return "a number (" + jsonText(value) + ")";
    case Json::value_t::string: return "a text (" + jsonText(value) + ")";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "an unknown value";
  }
}

void FieldCodec<int>::fromJson(int& out, const Json& in, const ReferenceResolver*) {
  constexpr auto kLowest = std::numeric_limits<int>::min();
  constexpr auto kHighest = std::numeric_limits<int>::max();
  bool fits = false;
  // Tested first because is_number_integer is also true for unsigned values: one above the int64
  // range would turn negative in the branch below and be judged by the wrong number.
  if (in.is_number_unsigned()) {
    fits = in.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHighest);
  } else if (in.is_number_integer()) {
    auto wide = in.get<std::int64_t>();
    fits = wide >= kLowest && wide <= kHighest;
  } else if (in.is_number_float()) {
    double v = in.get<double>();
    // A float is taken only when whole: 3.0 passes, 3.5 is refused here, and 3e9 gets past this
    // line but fails the range test. Infinity equals its own floor, hence the separate isfinite
    // test.
    if (!std::isfinite(v) || v != std::floor(v)) throwFault("expected an integer, got {}", jsonTypeName(in));
    fits = v >= kLowest && v <= kHighest;
  } else {
    throwFault("expected an integer, got {}", jsonTypeName(in));
  }
  if (!fits) throwFault("{} is out of range for an integer ({} to {})", jsonText(in), kLowest, kHighest);
  // Reached only by values that fit, so neither cast loses anything, and a refused value leaves
  // `out` as it was.
  out = in.is_number_float() ? static_cast<int>(in.get<double>()) : static_cast<int>(in.get<std::int64_t>());
}

void FieldCodec<float>::fromJson(float& out, const Json& in, const ReferenceResolver*) {
  if (!in.is_number()) throwFault("expected a number, got {}", jsonTypeName(in));
  double v = in.get<double>();
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Compared as a double, before narrowing: 1e39 is refused, while 0.1 passes and is rounded to
  // float.
  if (!std::isfinite(v) || std::abs(v) > kLargest) {
    throwFault("{} is out of range for a number (at most {:g} either way)", jsonText(in), kLargest);
  }
  out = static_cast<float>(v);
}

Json objectReferenceJson(const SceneObject* object) {
  return object ? Json(object->path()) : Json(nullptr);
}

SceneObject* resolveReference(const Json& in, const ReferenceResolver* resolver) {
  // Null clears a reference and needs no resolver, so it is accepted even where a path is not, as
  // in record fields, which pass a null resolver.
  if (in.is_null()) return nullptr;
  if (!in.is_string()) throwFault("expected a path to an object, got {}", jsonTypeName(in));
  if (resolver == nullptr) throwFault("a reference cannot be set here");
  auto path = in.get<std::string>();
  SceneObject* object = resolver->resolveObject(path);
  if (object == nullptr) throwFault("no object at \"{}\"", path);
  return object;
}

std::string componentTypeName(std::type_index type) {
  const TypeDescription* d = TypeRegistry::global().find(type);
  return d ? d->name : std::string("component");
}

std::string OperationDescription::signature() const {
  std::string text = name + "(";
  for (std::size_t i = 0; i < argumentTypes.size(); ++i) {
    if (i) text += ", ";
    text += argumentTypes[i]();
  }
  return text + ")";
}

// Returns the first match in registration order, or null. The pointer leads into the vector, so
// adding another field may invalidate it.
const FieldDescription* TypeDescription::field(std::string_view fieldName) const {
  for (const auto& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

const OperationDescription* TypeDescription::operation(std::string_view operationName) const {
  for (const auto& op : operations) {
    if (op.name == operationName) return &op;
  }
  return nullptr;
}

const RecordFieldDescription* RecordDescription::field(std::string_view fieldName) const {
  for (const auto& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

// The registry is built on the first call, so static registrations in different .cpp files can use
// it in whatever order they run.
TypeRegistry& TypeRegistry::global() {
  // Never destroyed: the descriptions serve the whole process, and taking their thousands of
  // fields apart after main returns is work at every exit for memory the system takes back.
  static TypeRegistry* const registry = new TypeRegistry;
  return *registry;
}

TypeDescription& TypeRegistry::insert(std::string name, std::type_index type) {
  if (byName_.count(name)) {
    // Two types with one name would make content ambiguous; keep the first.
    logError("component type \"{}\" is registered twice", name);
  }
  auto d = std::make_unique<TypeDescription>();
  d->name = std::move(name);
  d->type = type;
  TypeDescription* raw = d.get();
  types_.push_back(std::move(d));
  // emplace leaves an existing key alone, so a repeated name still finds the first type, while the
  // later one is listed in types_ and can be found by its own type.
  byName_.emplace(raw->name, raw);
  byType_.emplace(type, raw);
  return *raw;
}

bool TypeRegistry::addRecord(std::string name, void (*describe)(RecordBuilder&)) {
  auto d = std::make_unique<RecordDescription>();
  d->name = std::move(name);
  RecordBuilder builder(*d);
  describe(builder);
  records_.push_back(std::move(d));
  return true;
}

const TypeDescription* TypeRegistry::find(std::string_view name) const {
  // The map is keyed by std::string without transparent hashing, so the view is copied for the
  // lookup.
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeDescription* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const RecordDescription* TypeRegistry::findRecord(std::string_view name) const {
  for (const auto& r : records_) {
    if (r->name == name) return r.get();
  }
  return nullptr;
}

std::vector<const TypeDescription*> TypeRegistry::all() const {
  std::vector<const TypeDescription*> list;
  for (const auto& t : types_) list.push_back(t.get());
  return list;
}

std::unique_ptr<Component> TypeRegistry::create(const TypeDescription& type) const {
  std::unique_ptr<Component> component = type.create();
  // Must come before the labels: attachLabel reaches its text through the component's description.
  // The component keeps this pointer, so `type` has to outlive it.
  component->description_ = &type;
  for (const auto& f : type.fields) {
    if (f.attachLabel) f.attachLabel(*component);
  }
  return component;
}

}  // namespace engine
