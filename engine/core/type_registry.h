#pragma once
// One description per component type: its name, its fields (name, type, default) and its
// public operations (name, argument types). The scene loader, button bindings, delayed calls,
// the script runner and the scene dump all read this one description; there is no second
// list of names anywhere.
//
// A component registers itself next to its class, in its .cpp file:
//
//   RAMPAGE_COMPONENT(Timer) {
//     d.field("timeLeft", &Timer::timeLeft);
//     d.field("text", &Timer::text);
//     d.operation("startTimer", &Timer::startTimer);
//   }
//
// Field values travel as JSON: the scene file's own format, and a plain value for scripts.

#include "engine/core/component.h"
#include "engine/core/fault.h"
#include "engine/core/scene_object.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

using Json = nlohmann::json;

/// Turns a reference written in content ("/HUD/carScore", "../Body", "Body") into an object.
/// Relative paths start at the object that holds the field.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  /// The object, or null when nothing is at that path.
  virtual SceneObject* resolveObject(std::string_view path) const = 0;
};

// ---------------------------------------------------------------------------------------
// Field codecs: how one C++ type is read from and written to JSON.

/// What a value is, for messages: "an integer (12)", "a text (\"Play\")", "an array".
std::string jsonTypeName(const Json& value);
/// The value as JSON text, for messages: never throws, whatever bytes a text holds.
std::string jsonText(const Json& value);

template <typename T, typename = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static std::string typeName() { return "bool"; }
  static Json toJson(bool v) { return v; }
  static void fromJson(bool& out, const Json& in, const ReferenceResolver*) {
    if (in.is_boolean()) { out = in.get<bool>(); return; }
    throwFault("expected true or false, got {}", jsonTypeName(in));
  }
};

template <>
struct FieldCodec<int> {
  static std::string typeName() { return "int"; }
  static Json toJson(int v) { return v; }
  static void fromJson(int& out, const Json& in, const ReferenceResolver*);
};

template <>
struct FieldCodec<float> {
  static std::string typeName() { return "float"; }
  static Json toJson(float v) { return v; }
  static void fromJson(float& out, const Json& in, const ReferenceResolver*);
};

template <>
struct FieldCodec<std::string> {
  static std::string typeName() { return "string"; }
  static Json toJson(const std::string& v) { return v; }
  static void fromJson(std::string& out, const Json& in, const ReferenceResolver*) {
    if (in.is_string()) { out = in.get<std::string>(); return; }
    throwFault("expected a text, got {}", jsonTypeName(in));
  }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static std::string typeName() { return "vec" + std::to_string(N); }
  static Json toJson(const V& v) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
  static void fromJson(V& out, const Json& in, const ReferenceResolver*) {
    if (!in.is_array() || in.size() != static_cast<std::size_t>(N)) {
      throwFault("expected an array of {} numbers, got {}", N, jsonTypeName(in));
    }
    V v;
    for (int i = 0; i < N; ++i) {
      // Files nest values no deeper than kMaxValueNesting, so the whole array can be shown.
      if (!in[i].is_number()) throwFault("expected an array of {} numbers, got {}", N, jsonText(in));
      FieldCodec<float>::fromJson(v[i], in[i], nullptr);
    }
    out = v;
  }
};

const TypeDescription* findDescription(std::type_index type);  // defined with the registry

Json objectReferenceJson(const SceneObject* object);
SceneObject* resolveReference(const Json& in, const ReferenceResolver* resolver);

template <>
struct FieldCodec<ObjectHandle> {
  static std::string typeName() { return "object"; }
  static Json toJson(const ObjectHandle& v) { return objectReferenceJson(v.get()); }
  static void fromJson(ObjectHandle& out, const Json& in, const ReferenceResolver* resolver) {
    out.reset(resolveReference(in, resolver));
  }
  static void label(ObjectHandle& v, const char* text) { v.setLabel(text); }
};

std::string componentTypeName(std::type_index type);

template <typename C>
struct FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static std::string typeName() { return componentTypeName(typeid(C)); }
  static Json toJson(const Handle<C>& v) {
    return v ? objectReferenceJson(&v.get()->object()) : Json(nullptr);
  }
  static void fromJson(Handle<C>& out, const Json& in, const ReferenceResolver* resolver) {
    SceneObject* object = resolveReference(in, resolver);
    if (object == nullptr) { out.reset(); return; }
    C* component = object->getComponent<C>();
    if (component == nullptr) throwFault("{} has no {} component", object->path(), typeName());
    out.reset(component);
  }
  static void label(Handle<C>& v, const char* text) { v.setLabel(text); }
};

template <typename E>
struct FieldCodec<std::vector<E>> {
  static std::string typeName() { return FieldCodec<E>::typeName() + "[]"; }
  static Json toJson(const std::vector<E>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<E>::toJson(e));
    return a;
  }
  static void fromJson(std::vector<E>& out, const Json& in, const ReferenceResolver* resolver) {
    if (!in.is_array()) throwFault("expected an array, got {}", jsonTypeName(in));
    std::vector<E> items(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      try {
        FieldCodec<E>::fromJson(items[i], in[i], resolver);
      } catch (const ContentFault& fault) {
        throwFault("entry {}: {}", i, fault.what());
      }
    }
    out = std::move(items);
  }
  static void label(std::vector<E>& v, const char* text) {
    if constexpr (requires(E& e) { FieldCodec<E>::label(e, text); }) {
      for (auto& e : v) FieldCodec<E>::label(e, text);
    }
  }
};

// ---------------------------------------------------------------------------------------
// Descriptions.

struct FieldDescription {
  std::string name;
  std::string label;  ///< "Type.field", as fault messages name it
  std::function<std::string()> typeName;
  std::function<Json(const Component&)> read;
  /// Throws ContentFault with the reason when the value does not fit the field.
  std::function<void(Component&, const Json&, const ReferenceResolver*)> write;
  std::function<void(Component&)> attachLabel;
  std::function<Json()> defaultValue;
};

struct OperationDescription {
  std::string name;
  std::vector<std::function<std::string()>> argumentTypes;
  /// Calls the operation; `arguments` is a JSON array. Throws ContentFault on a mismatch.
  std::function<void(Component&, const Json& arguments, const ReferenceResolver*)> call;
  std::string signature() const;  ///< "startTimer(float)"
};

/// Which per-frame events a type overrides; only those are scheduled.
enum HookBits : unsigned { kHookFrame = 1u, kHookAfterAnimation = 2u, kHookPhysicsStep = 4u };

struct TypeDescription {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldDescription> fields;
  std::vector<OperationDescription> operations;
  unsigned hooks = 0;
  /// Components with a lower start order start first among those starting in one frame.
  int startOrder = 0;

  const FieldDescription* field(std::string_view fieldName) const;
  const OperationDescription* operation(std::string_view operationName) const;
};

template <typename Arg>
using ArgumentValue = std::remove_cvref_t<Arg>;

/// The values a number field accepts, both ends included. A value outside is a content error
/// naming the field, never clamped or wrapped.
struct FieldRange {
  double lowest;
  double highest;
};

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeDescription& d) : d_(d) {}

  template <typename V, typename B>
    requires std::is_base_of_v<B, T>
  TypeBuilder& field(std::string name, V B::*member) {
    FieldDescription f;
    f.name = name;
    f.label = d_.name + "." + name;
    f.typeName = [] { return FieldCodec<V>::typeName(); };
    f.read = [member](const Component& c) { return FieldCodec<V>::toJson(static_cast<const T&>(c).*member); };
    f.write = [member](Component& c, const Json& value, const ReferenceResolver* resolver) {
      FieldCodec<V>::fromJson(static_cast<T&>(c).*member, value, resolver);
    };
    if constexpr (requires(V& v) { FieldCodec<V>::label(v, ""); }) {
      // The description's field list is complete and stable by the time components exist.
      f.attachLabel = [member, index = d_.fields.size()](Component& c) {
        auto& self = static_cast<T&>(c);
        FieldCodec<V>::label(self.*member, self.description().fields[index].label.c_str());
      };
    }
    f.defaultValue = [member] { return FieldCodec<V>::toJson(T().*member); };
    d_.fields.push_back(std::move(f));
    return *this;
  }

  /// A number field that takes only values within `range`.
  template <typename V, typename B>
    requires std::is_base_of_v<B, T> && std::is_arithmetic_v<V>
  TypeBuilder& field(std::string name, V B::*member, FieldRange range) {
    field(std::move(name), member);
    d_.fields.back().write = [member, range](Component& c, const Json& value, const ReferenceResolver* resolver) {
      V v{};
      FieldCodec<V>::fromJson(v, value, resolver);
      if (v < range.lowest || v > range.highest) {
        throwFault("{} is out of range ({:g} to {:g})", jsonText(value), range.lowest, range.highest);
      }
      static_cast<T&>(c).*member = v;
    };
    return *this;
  }

  template <typename B, typename R, typename... Args>
    requires std::is_base_of_v<B, T>
  TypeBuilder& operation(std::string name, R (B::*method)(Args...)) {
    OperationDescription op;
    op.name = std::move(name);
    (op.argumentTypes.push_back([] { return FieldCodec<ArgumentValue<Args>>::typeName(); }), ...);
    op.call = [method](Component& c, const Json& arguments, const ReferenceResolver* resolver) {
      callWith<R, Args...>(static_cast<T&>(c), method, arguments, resolver, std::index_sequence_for<Args...>{});
    };
    d_.operations.push_back(std::move(op));
    return *this;
  }

  TypeBuilder& startOrder(int order) {
    d_.startOrder = order;
    return *this;
  }

 private:
  template <typename R, typename... Args, typename B, std::size_t... I>
  static void callWith(T& self, R (B::*method)(Args...), const Json& arguments, [[maybe_unused]] const ReferenceResolver* resolver,
                       std::index_sequence<I...>) {
    constexpr std::size_t expected = sizeof...(Args);
    std::size_t given = arguments.is_array() ? arguments.size() : 0;
    if (given != expected) throwFault("takes {} argument(s), got {}", expected, given);
    std::tuple<ArgumentValue<Args>...> values;
    (decodeArgument(std::get<I>(values), arguments[I], resolver, I), ...);
    (self.*method)(std::get<I>(values)...);
  }
  template <typename V>
  static void decodeArgument(V& out, const Json& in, const ReferenceResolver* resolver, std::size_t index) {
    try {
      FieldCodec<V>::fromJson(out, in, resolver);
    } catch (const ContentFault& fault) {
      throwFault("argument {}: {}", index + 1, fault.what());
    }
  }

  TypeDescription& d_;
};

/// A static record of the game (a struct of static fields), described for scripts and dumps.
struct RecordFieldDescription {
  std::string name;
  std::string typeName;
  std::function<Json()> read;
  std::function<void(const Json&)> write;  ///< throws ContentFault
};

struct RecordDescription {
  std::string name;
  std::vector<RecordFieldDescription> fields;
  const RecordFieldDescription* field(std::string_view fieldName) const;
};

class RecordBuilder {
 public:
  explicit RecordBuilder(RecordDescription& d) : d_(d) {}
  template <typename V>
  RecordBuilder& field(std::string name, V* variable) {
    d_.fields.push_back({std::move(name), FieldCodec<V>::typeName(),
                         [variable] { return FieldCodec<V>::toJson(*variable); },
                         [variable](const Json& value) { FieldCodec<V>::fromJson(*variable, value, nullptr); }});
    return *this;
  }

 private:
  RecordDescription& d_;
};

class TypeRegistry {
 public:
  static TypeRegistry& global();

  template <typename T>
  bool add(std::string name, void (*describe)(TypeBuilder<T>&));
  bool addRecord(std::string name, void (*describe)(RecordBuilder&));

  const TypeDescription* find(std::string_view name) const;
  const TypeDescription* find(std::type_index type) const;
  template <typename T>
  const TypeDescription& require() const {
    const TypeDescription* d = find(typeid(T));
    if (d == nullptr) throwFault("component type {} is not registered", typeid(T).name());
    return *d;
  }
  const RecordDescription* findRecord(std::string_view name) const;
  std::vector<const TypeDescription*> all() const;

  /// Creates a component of `type` with its handle fields labelled for fault messages.
  std::unique_ptr<Component> create(const TypeDescription& type) const;

 private:
  std::vector<std::unique_ptr<TypeDescription>> types_;
  std::unordered_map<std::string, TypeDescription*> byName_;
  std::unordered_map<std::type_index, TypeDescription*> byType_;
  std::vector<std::unique_ptr<RecordDescription>> records_;
  TypeDescription& insert(std::string name, std::type_index type);
};

template <typename T>
bool TypeRegistry::add(std::string name, void (*describe)(TypeBuilder<T>&)) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  TypeDescription& d = insert(std::move(name), typeid(T));
  d.create = [] { return std::make_unique<T>(); };
  if (!std::is_same_v<decltype(&T::onFrame), decltype(&Component::onFrame)>) d.hooks |= kHookFrame;
  if (!std::is_same_v<decltype(&T::onAfterAnimation), decltype(&Component::onAfterAnimation)>) d.hooks |= kHookAfterAnimation;
  if (!std::is_same_v<decltype(&T::onPhysicsStep), decltype(&Component::onPhysicsStep)>) d.hooks |= kHookPhysicsStep;
  TypeBuilder<T> builder(d);
  describe(builder);
  return true;
}

template <typename T>
T& SceneObject::addComponent() {
  return *static_cast<T*>(addComponent(TypeRegistry::global().require<T>()));
}

}  // namespace engine

/// Registers a component type; follow it with the body that describes its fields and operations.
#define RAMPAGE_COMPONENT(Type)                                                              \
  static void rampageDescribe##Type(::engine::TypeBuilder<Type>& d);                         \
  [[maybe_unused]] static const bool rampageRegistered##Type =                               \
      ::engine::TypeRegistry::global().add<Type>(#Type, &rampageDescribe##Type);             \
  static void rampageDescribe##Type([[maybe_unused]] ::engine::TypeBuilder<Type>& d)

/// Registers a static record (a struct of static fields) for scripts and dumps.
#define RAMPAGE_RECORD(Type)                                                                 \
  static void rampageDescribeRecord##Type(::engine::RecordBuilder& d);                       \
  [[maybe_unused]] static const bool rampageRecord##Type =                                   \
      ::engine::TypeRegistry::global().addRecord(#Type, &rampageDescribeRecord##Type);       \
  static void rampageDescribeRecord##Type([[maybe_unused]] ::engine::RecordBuilder& d)
