#pragma once
// The boolean parameters of an animation state machine ("isRun", "isAttack", "goBack"), by
// name. A scene may give starting values as an object: "parameters": {"isRun": false}.

#include "engine/core/type_registry.h"

#include <map>
#include <string>

namespace engine {

struct BoolParameters {
  std::map<std::string, bool, std::less<>> values;
};

template <>
struct FieldCodec<BoolParameters> {
  static std::string typeName() { return "parameters"; }
  static Json toJson(const BoolParameters& v) {
    Json out = Json::object();
    for (const auto& [name, value] : v.values) out[name] = value;
    return out;
  }
  /// Reads an object of name -> true/false.
  static void fromJson(BoolParameters& out, const Json& in, const ReferenceResolver*) {
    if (!in.is_object()) throwFault("expected an object of name to true/false, got {}", jsonTypeName(in));
    BoolParameters read;
    for (const auto& [name, value] : in.items()) {
      if (!value.is_boolean()) throwFault("parameter {}: expected true or false, got {}", name, jsonTypeName(value));
      read.values[name] = value.get<bool>();
    }
    out = std::move(read);
  }
};

}  // namespace engine
