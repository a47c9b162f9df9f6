#pragma once
// The arguments of `call`, read for the operation they go to: a bare word given where text
// is wanted is that text, and arguments of the plain types are checked before the call, so
// a wrong one is the script's fault and not the game's.

#include "app/script/script_values.h"

#include "engine/core/type_registry.h"

namespace app {

/// The words as a JSON array fit for `operation`; throws badScript naming the argument.
Json operationArguments(const engine::OperationDescription& operation, const std::string& label,
                        const ScriptWords& words);

/// Throws engine::ContentFault when `value` does not fit `type`, for the plain types a script
/// can be blamed for (bool, int, float, string); any other type is left to the game.
void checkPlainValue(std::string_view type, const Json& value);

/// Finds the objects that reference arguments name, the way scripts name them.
class ScriptReferenceResolver : public engine::ReferenceResolver {
 public:
  explicit ScriptReferenceResolver(const engine::Scene& scene) : scene_(scene) {}
  engine::SceneObject* resolveObject(std::string_view path) const override;

 private:
  const engine::Scene& scene_;
};

}  // namespace app
