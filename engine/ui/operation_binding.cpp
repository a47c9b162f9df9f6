/*
 * Reads, writes and runs operation bindings. Reading checks the keys, the component type, the
 * operation and the argument count before anything is stored; calling finds the target again if
 * needed, looks the operation up by name and hands it the JSON arguments. Both go through
 * requireOperation, so an unknown name raises the same fault on either path.
 */
#include "engine/ui/operation_binding.h"

#include "engine/core/scene.h"

namespace engine {
namespace {

/// Paths in arguments and late-resolved targets start at the binding's holder.
class HolderResolver : public ReferenceResolver {
 public:
  explicit HolderResolver(SceneObject& holder) : holder_(holder) {}
  SceneObject* resolveObject(std::string_view path) const override {
    if (path.starts_with('/')) return holder_.scene().tryFind(path);
    if (path.starts_with('.')) return holder_.findChild(path);
    // A bare path tries the holder first and then the scene, so a match under the holder hides one
    // elsewhere. A leading "/" asks only the scene, a leading "." only the holder.
    if (SceneObject* child = holder_.findChild(path)) return child;
    return holder_.scene().tryFind(path);
  }

 private:
  SceneObject& holder_;
};

const OperationDescription& requireOperation(const std::string& component, const std::string& operation) {
  const TypeDescription* type = TypeRegistry::global().find(component);
  if (type == nullptr) throwFault("no component type \"{}\"", component);
  const OperationDescription* op = type->operation(operation);
  if (op == nullptr) throwFault("{} has no operation \"{}\"", component, operation);
  return *op;
}

std::string requireText(const Json& in, const char* key) {
  auto it = in.find(key);
  if (it == in.end() || !it->is_string() || it->get<std::string>().empty()) {
    throwFault("a binding needs \"{}\" as a text", key);
  }
  return it->get<std::string>();
}

}  // namespace

void OperationBinding::call(SceneObject& holder) const {
  HolderResolver resolver(holder);
  // A target removed since the load may have been replaced by another at the same path.
  SceneObject* object = target.get();
  // A handle can still yield an object already marked removed, so a non-null target alone is not
  // enough.
  if (object == nullptr || object->isRemoved()) object = resolver.resolveObject(targetPath);
  if (object == nullptr) throwFault("{}: no object at \"{}\"", describe(), targetPath);
  const OperationDescription& op = requireOperation(component, operation);
  Component* receiver = object->getComponent(component);
  if (receiver == nullptr) throwFault("{}: {} has no {} component", describe(), object->path(), component);
  op.call(*receiver, arguments, &resolver);
}

std::string OperationBinding::describe() const {
  return component + "." + operation + " on " + (targetPath.empty() ? std::string("?") : targetPath);
}

Json FieldCodec<OperationBinding>::toJson(const OperationBinding& v) {
  Json out = {{"target", v.targetPath}, {"component", v.component}, {"operation", v.operation}};
  // Leaving out an empty list loses nothing, since reading starts from an empty array.
  if (!v.arguments.empty()) out["arguments"] = v.arguments;
  return out;
}

void FieldCodec<OperationBinding>::fromJson(OperationBinding& out, const Json& in, const ReferenceResolver* resolver) {
  if (!in.is_object()) throwFault("expected a binding object, got {}", jsonTypeName(in));
  // Unknown keys are refused, so a misspelt "argument" faults instead of silently dropping the
  // values.
  for (const auto& [key, value] : in.items()) {
    if (key != "target" && key != "component" && key != "operation" && key != "arguments") {
      throwFault("a binding has no \"{}\"", key);
    }
  }
  // Filled apart from `out`, so a fault partway leaves the caller's binding as it was.
  OperationBinding binding;
  binding.targetPath = requireText(in, "target");
  binding.component = requireText(in, "component");
  binding.operation = requireText(in, "operation");
  if (auto it = in.find("arguments"); it != in.end()) {
    // A lone 5 becomes [5], while [1, 2] counts as two arguments; one argument that is itself a
    // list must be written [[1, 2]].
    binding.arguments = it->is_array() ? *it : Json::array({*it});
  }
  const OperationDescription& op = requireOperation(binding.component, binding.operation);
  if (op.argumentTypes.size() != binding.arguments.size()) {
    throwFault("{} takes {} argument(s), the binding gives {}", op.signature(), op.argumentTypes.size(),
               binding.arguments.size());
  }
  // Without a resolver the target stays empty, and call() looks the path up instead.
  if (resolver != nullptr) binding.target.reset(resolveReference(binding.targetPath, resolver));
  out = std::move(binding);
}

}  // namespace engine
