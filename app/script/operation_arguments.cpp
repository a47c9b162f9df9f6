/*
 * Builds the JSON arguments of a `call` by walking the script's words beside the operation's
 * declared types. Each value is tried in the engine's own field codec first, and a codec fault
 * becomes a script error carrying the argument's position, counted from 1. The resolver serves
 * reference arguments through the same object lookup as the rest of the language and answers null
 * where that lookup throws.
 */
#include "app/script/operation_arguments.h"

#include "app/script/object_lookup.h"
#include "app/script/script_error.h"

#include <functional>
#include <map>

namespace app {
namespace {

template <typename T>
void decodeAs(const Json& value) {
  // The decoded value is thrown away; only whether the codec throws matters here.
  T scratch{};
  engine::FieldCodec<T>::fromJson(scratch, value, nullptr);
}

// The argument types a script can be blamed for; references and the rest are the game's.
const std::map<std::string, std::function<void(const Json&)>, std::less<>>& plainDecoders() {
  static const std::map<std::string, std::function<void(const Json&)>, std::less<>> decoders = {
      {"bool", decodeAs<bool>}, {"int", decodeAs<int>}, {"float", decodeAs<float>}, {"string", decodeAs<std::string>}};
  return decoders;
}

}  // namespace

void checkPlainValue(std::string_view type, const Json& value) {
  if (auto decoder = plainDecoders().find(type); decoder != plainDecoders().end()) decoder->second(value);
}

Json operationArguments(const engine::OperationDescription& operation, const std::string& label,
                        const ScriptWords& words) {
  if (words.size() != operation.argumentTypes.size()) {
    badScript("{} takes {} argument(s), got {}", label, operation.argumentTypes.size(), words.size());
  }
  Json arguments = Json::array();
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string type = operation.argumentTypes[i]();
    // Only these types have their word read as a number or boolean. A string argument written 12
    // stays the text "12", and a reference keeps its path as text.
    bool scalar = type == "bool" || type == "int" || type == "float";
    Json value = scalar ? scalarFromWord(words[i]) : Json(words[i].text);
    try {
      checkPlainValue(type, value);
    } catch (const engine::ContentFault& fault) {
      badScript("{}: argument {}: {}", label, i + 1, fault.what());
    }
    arguments.push_back(std::move(value));
  }
  return arguments;
}

engine::SceneObject* ScriptReferenceResolver::resolveObject(std::string_view path) const {
  try {
    return &findScriptObject(scene_, path);
  } catch (const std::exception&) {
    return nullptr;  // the operation's own fault names the reference
  }
}

}  // namespace app
