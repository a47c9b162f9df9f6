#pragma once
// An operation bound in content: "call `operation` of the `component` on `target`, with these
// arguments". Buttons run a list of them when clicked. In a scene file one binding is
//
//   {"target": "/Managers/GamePlay", "component": "GamePlayManager", "operation": "pauseGame"}
//   {"target": "../Dialog", "component": "DialogScript", "operation": "showObjBox",
//    "arguments": ["Now extinguish the city shop"]}
//
// "arguments" is optional; a single value stands for a one-element list. The loader checks
// that the target exists, that the component type is registered and that it has an
// operation of that name taking that many arguments.

#include "engine/core/handle.h"
#include "engine/core/type_registry.h"

#include <string>

namespace engine {

struct OperationBinding {
  ObjectHandle target;     ///< resolved when the scene loads
  std::string targetPath;  ///< as written; looked up at call time when `target` is empty or gone
  std::string component;   ///< registered component type name
  std::string operation;   ///< operation name in that type's description
  Json arguments = Json::array();

  /// Calls the operation. `holder` is the object the binding belongs to (relative paths start
  /// there). Throws ContentFault naming what is missing: the target, the component or the
  /// operation, or an argument that does not fit.
  void call(SceneObject& holder) const;
  /// "GamePlayManager.pauseGame on /Managers/GamePlay"
  std::string describe() const;
};

template <>
struct FieldCodec<OperationBinding> {
  static std::string typeName() { return "binding"; }
  static Json toJson(const OperationBinding& v);
  /// Reads and checks one binding object (see above).
  static void fromJson(OperationBinding& out, const Json& in, const ReferenceResolver* resolver);
};

}  // namespace engine
